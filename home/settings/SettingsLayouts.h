#pragma once

namespace ostrivo {

// Makes the settings and theme dialogs' components known to the layout loader (again does
// nothing).
void RegisterSettingsLayoutComponents();

}  // namespace ostrivo
