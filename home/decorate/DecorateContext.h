#pragma once
#include <memory>

#include "engine/runtime/Object.h"
#include "home/decorate/DecorateServices.h"

namespace ostrivo {

class ButtonUpgradeExecute;
class DecorateShowHome;

// Decoration's share of the home context: its services and the home widgets other parts read.
struct DecorateContext {
    explicit DecorateContext(std::shared_ptr<DecorateServices> services)
        : m_services(std::move(services)), Services(*m_services) {}

private:
    std::shared_ptr<DecorateServices> m_services;

public:
    DecorateServices& Services;
    engine::Ref<ButtonUpgradeExecute> UpgradeButton;
    engine::Ref<DecorateShowHome> ShowHome;
};

}  // namespace ostrivo
