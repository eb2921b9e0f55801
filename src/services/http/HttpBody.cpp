#include "services/http/HttpBody.h"

#include "core/util/Json.h"
#include "core/util/JsonText.h"

namespace lantern {

JsonBody::JsonBody(const OrderedJson& value) : text(WriteJson(value)), typeName(value.type_name()) {}

}  // namespace lantern
