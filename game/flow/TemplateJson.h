// game/flow/TemplateJson: how a template reference is written inside a stored record.
// Owns nothing: a template is written as its name (null when empty) and never read back.
// Used by the stored levels, whose layout references are kept only so every key is there.
// Copies of templates are made from the scene's references, never from stored text.
#pragma once

#include "platform/core/Template.h"
#include "platform/storage/JsonCodec.h"

template <>
struct eng::JsonCodec<eng::Template> {
    static JsonValue write(const Template& value) {
        if (!value) return nullptr;
        return value.name();
    }
    static JsonResult read(const JsonValue&, Template& value) {
        value = Template();
        return {};
    }
};
