#include "services/http/HttpBody.h"

#include <nlohmann/json.hpp>

#include "core/util/JsonText.h"

namespace lantern {

JsonBody::JsonBody(const nlohmann::ordered_json& value) : text(WriteJson(value)), typeName(value.type_name()) {}

}  // namespace lantern
