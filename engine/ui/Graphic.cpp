/*
 * Announces a graphic to the UI system, if there is one, when it is enabled, and looks up its
 * placement.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace hex {

void Graphic::onEnable() {
    if (auto* ui = engine().system<UiSystem>()) ui->graphicEnabled(*this);
}

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

HEX_REGISTER(Graphic, Component)

}  // namespace hex
