/*
 * Turns a level into TMX text in memory, without touching the disk. The layers are appended to a
 * body one after another, while two counters hand out layer and object ids. The map header needs
 * the final counters, so it is built last and put in front of the body. Positions go from
 * half-tile cells to the pixel centre of each footprint.
 */
#include "tools/levelgen/LevelWriter.h"

#include <sstream>

namespace ostrivo::levelgen {
namespace {

constexpr int kCellPixels = LevelWriter::kTilePixels / 2;

struct Point {
    int X;  // pixels; footprints span whole cells, so the centre is a whole pixel at 48-pixel tiles
    int Y;
};

// A cell is 24 pixels, so a footprint of 2 by 3 cells at cell (2, 1) has its centre at x = 48 + 24
// = 72 and y = 24 + 36 = 60. An odd span stays exact because 24 is even.
Point Centre(Cell origin, int cellsX, int cellsY) {
    return {origin.X * kCellPixels + cellsX * kCellPixels / 2, origin.Y * kCellPixels + cellsY * kCellPixels / 2};
}

class Writer {
public:
    // Call it after the last EndLayer. The counters then hold the next free ids: after three
    // layers nextlayerid is 4.
    std::string Finish(const Level& level) {
        std::ostringstream head;
        head << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             << "<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"orthogonal\" renderorder=\"right-down\""
             << " width=\"" << level.Width << "\" height=\"" << level.Height << "\" tilewidth=\"" << LevelWriter::kTilePixels
             << "\" tileheight=\"" << LevelWriter::kTilePixels << "\" infinite=\"0\" nextlayerid=\"" << m_nextLayer
             << "\" nextobjectid=\"" << m_nextObject << "\">\n";
        return head.str() + m_body.str() + "</map>\n";
    }

    void BeginLayer(std::string_view name, int layerProperty, bool withProperty) {
        m_body << " <objectgroup id=\"" << m_nextLayer++ << "\" name=\"" << name << "\">\n";
        if (withProperty) {
            m_body << "  <properties>\n   <property name=\"1\" type=\"int\" value=\"" << layerProperty << "\"/>\n  </properties>\n";
        }
    }

    void EndLayer() { m_body << " </objectgroup>\n"; }

    void Object(Point at, int rotation, const int* chainId) {
        m_body << "  <object id=\"" << m_nextObject++ << "\" x=\"" << at.X << "\" y=\"" << at.Y
               << "\" width=\"0\" height=\"0\" rotation=\"" << rotation << "\">\n";
        if (chainId) {
            m_body << "   <properties>\n    <property name=\"1\" type=\"int\" value=\"" << *chainId << "\"/>\n   </properties>\n";
        }
        m_body << "   <point/>\n  </object>\n";
    }

private:
    std::ostringstream m_body;
    int m_nextLayer = 1;
    int m_nextObject = 1;
};

// A layer that carries a limit is written even without objects, so the limit survives.
void WriteBoats(Writer& out, const Level& level, std::string_view name, auto&& belongs, int layerProperty, bool withProperty) {
    // `any` tells whether the layer is open. A positive limit opens it at once; otherwise the
    // first matching boat does, and with no match nothing is written. EndLayer depends on it too,
    // so the tags stay paired.
    bool any = withProperty && layerProperty > 0;
    if (any) out.BeginLayer(name, layerProperty, withProperty);
    for (const LevelBoat& boat : level.Boats) {
        if (!belongs(boat)) continue;
        if (!any) out.BeginLayer(name, layerProperty, withProperty);
        any = true;
        out.Object(Centre(boat.Origin, boat.CellsX(), boat.CellsY()), boat.Rotation, nullptr);
    }
    if (any) out.EndLayer();
}

// All chains of a kind share one layer, so the id on each post is what tells them apart.
void WriteChains(Writer& out, std::string_view name, const std::vector<LevelChain>& chains) {
    if (chains.empty()) return;
    out.BeginLayer(name, 0, false);
    for (const LevelChain& chain : chains) {
        for (Cell post : chain.Posts) out.Object(Centre(post, 1, 1), 0, &chain.Id);
    }
    out.EndLayer();
}

}  // namespace

std::string LevelWriter::ToTmx(const Level& level) {
    Writer out;
    for (const BoatLayer& layer : BoatLayersInNumberingOrder()) {
        WriteBoats(out, level, BoatLayerName(layer), [&](const LevelBoat& b) {
            // Pirates are left out here because they get their own layer below; otherwise they
            // would be written twice.
            return !b.Pirate && b.Type == layer.Type && b.Colour == layer.Colour;
        }, 0, false);
    }
    WriteBoats(out, level, kLayerPirates, [](const LevelBoat& b) { return b.Pirate; }, 0, false);
    WriteBoats(out, level, kLayerStepLimit, [](const LevelBoat& b) { return b.Type == BoatType::BoomBoat; }, level.StepLimit, true);
    WriteChains(out, kLayerFences, level.Fences);
    WriteChains(out, kLayerIce, level.Ice);
    // Going by kind first gathers the props of a kind into one layer, as LevelReader rejects
    // repeated layers. A prop whose kind is not in PropKinds is not written.
    for (const PropKind& kind : PropKinds()) {
        bool any = false;
        for (const LevelProp& prop : level.Props) {
            if (prop.Kind != kind.Name) continue;
            if (!any) out.BeginLayer(kind.Name, 0, false);
            any = true;
            out.Object(Centre(prop.Origin, prop.CellsX, prop.CellsY), prop.Rotation, nullptr);
        }
        if (any) out.EndLayer();
    }
    // This layer holds no objects, just the limit as its property. Without a limit it is left out.
    if (level.TimeLimit > 0) {
        out.BeginLayer(kLayerTimesLimit, level.TimeLimit, true);
        out.EndLayer();
    }
    return out.Finish(level);
}

}  // namespace ostrivo::levelgen
