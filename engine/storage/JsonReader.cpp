/*
 * Checks a record's JSON members against the names its Fields gave and fails on the first one not
 * among them.
 */
#include "engine/storage/JsonReader.h"

namespace Engine::Json::detail {

void RejectUnknownMembers(Reader& reader, const Value& object, const std::vector<const char*>& names) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* name : names) {
            if (it.key() == name) {
                known = true;
                break;
            }
        }
        if (!known) {
            std::string list;
            for (const char* name : names) {
                list += list.empty() ? "" : ", ";
                list += name;
            }
            // Entering the unknown member puts its name in the error path, as in "Widht: unknown
            // field (the fields are: Width, Panels)".
            auto scope = reader.Member(it.key());
            reader.Fail("unknown field (the fields are: " + (list.empty() ? std::string("none") : list) +
                        ")");
        }
    }
}

} // namespace Engine::Json::detail
