/*
 * Turns a tree of JSON files into typed, read-only assets and links them to each other by name.
 * Registration first fills the list of kinds and the map from C++ types to those kinds. Load then
 * walks the folders, LoadFile builds one object per file, and Resolve points the collected
 * references at their targets. Problems gather in one list handed through these steps, so a broken
 * file does not hide the next one, and a list that is not empty discards the assets. Lookup serves
 * both Resolve and the public getters.
 */
#include "engine/assets/Assets.h"

#include "engine/storage/Files.h"

#include <algorithm>

namespace Engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* TypeMember = "type";

// The maps passed here are sorted by key, so a kind with the types "Square" and "Circle" gives
// "Circle, Square".
template <class Map>
std::string KeyList(const Map& map) {
    std::string list;
    for (const auto& [key, value] : map) {
        list += list.empty() ? "" : ", ";
        list += key;
    }
    return list;
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted += text;
    quoted += '"';
    return quoted;
}

/// The entries of a folder in name order; a folder that cannot be listed is a problem.
std::vector<fs::directory_entry> ListSorted(const fs::path& folder, std::vector<std::string>& problems) {
    // The iteration order of a directory is unspecified; sorting by path gives the problems the
    // same order on each run. When listing fails halfway, the entries found so far are still
    // returned next to the problem.
    std::vector<fs::directory_entry> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(*it);
    }
    if (ec) {
        problems.push_back(folder.string() + ": cannot be listed (" + ec.message() + ")");
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

// Throws logic_error rather than AssetError because the calling code is at fault here, not the
// configuration. A kind or type declared after Load would come too late for its files to be read.
void Assets::ThrowIfLoaded(std::string_view what) const {
    if (_loaded) {
        throw std::logic_error("the assets are already loaded; cannot " + std::string(what));
    }
}

void Assets::AddKind(std::string kind, const std::type_info& base, std::optional<Reading> plain) {
    // Load compares the kind with the file name of a single folder, so a name with a slash, or "."
    // or "..", could not match one.
    if (kind.empty() || kind.find('/') != std::string::npos || kind == "." || kind == "..") {
        throw std::logic_error("an asset kind is a folder name, not " + Quoted(kind));
    }
    for (const auto& existing : _kinds) {
        if (existing.name == kind) {
            throw std::logic_error("the asset kind " + Quoted(kind) + " is already declared");
        }
    }
    // The new kind takes the last index, which RegisterKind then passes to AddType. Types store
    // that index, not a pointer, since the vector may move its elements as it grows.
    _kinds.push_back(Kind{std::move(kind), &base, std::move(plain), {}, {}});
}

void Assets::AddType(const std::type_info& type, size_t kind, Cast fromBase) {
    // A type belongs to one kind at most. When it is already known, emplace changes nothing and
    // `found` points at the earlier entry, from which the message takes the name of the kind.
    auto [found, added] = _types.emplace(type, TypeInfo{kind, fromBase});
    if (!added) {
        if (kind == _kinds.size() - 1 && _kinds.back().assets.empty() && _kinds.back().byType.empty()) {
            _kinds.pop_back(); // the kind just added for it
        }
        throw std::logic_error(TypeName(type) + " already belongs to the asset kind " +
                               Quoted(_kinds[found->second.kind].name));
    }
}

// For callers that cannot go on without a kind, such as RegisterType and Names; Lookup reports the
// same case through its result instead.
const Assets::TypeInfo& Assets::InfoOf(const std::type_info& type) const {
    auto found = _types.find(type);
    if (found == _types.end()) {
        throw AssetError("no asset kind holds the type " + TypeName(type));
    }
    return found->second;
}

// Goes from type to kind, from kind to the named entry, and from the entry to the type asked for;
// each step can fail with its own message. Find passes a null `problem` and gets only the null
// result.
const void* Assets::Lookup(const std::type_info& type, std::string_view name, std::string* problem) const {
    auto info = _types.find(type);
    if (info == _types.end()) {
        if (problem != nullptr) {
            *problem = "no asset kind holds the type " + TypeName(type);
        }
        return nullptr;
    }
    const Kind& kind = _kinds[info->second.kind];
    auto entry = kind.assets.find(name);
    if (entry == kind.assets.end()) {
        if (problem != nullptr) {
            *problem = "there is no asset " + Quoted(name) + " of the kind " + Quoted(kind.name);
        }
        return nullptr;
    }
    // The stored pointer is to the kind's base, and fromBase has to start from exactly that type.
    // Its result may be another address than the stored one when the type has several bases, so
    // callers cast this result and not the stored pointer.
    const void* object = info->second.fromBase(entry->second.object.get());
    if (object == nullptr && problem != nullptr) {
        *problem = "the asset " + Quoted(name) + " of the kind " + Quoted(kind.name) + " is a " +
                   TypeName(*entry->second.type) + ", not a " + TypeName(type);
    }
    return object;
}

void Assets::Load(const fs::path& root) {
    ThrowIfLoaded("load them again");
    if (!Files::IsDirectory(root)) {
        throw AssetError(root.string() + ": the configuration folder does not exist");
    }
    std::vector<std::string> problems;
    detail::AssetRefCollector references;

    // Files directly under the root belong to no kind: a .json file there is a problem, while
    // other files are skipped silently.
    for (const auto& folder : ListSorted(root, problems)) {
        const std::string name = folder.path().filename().string();
        if (!folder.is_directory()) {
            if (folder.path().extension() == ".json") {
                problems.push_back(folder.path().string() + ": an asset belongs in the folder of its kind");
            }
            continue;
        }
        auto kind = std::find_if(_kinds.begin(), _kinds.end(), [&](const Kind& k) { return k.name == name; });
        if (kind == _kinds.end()) {
            problems.push_back(folder.path().string() + ": unknown kind " + Quoted(name) +
                               " (the kinds are: " +
                               [&] {
                                   std::string list;
                                   for (const auto& k : _kinds) {
                                       list += list.empty() ? "" : ", ";
                                       list += k.name;
                                   }
                                   return list.empty() ? std::string("none") : list;
                               }() +
                               ")");
            continue;
        }
        for (const auto& file : ListSorted(folder.path(), problems)) {
            if (file.is_directory()) {
                problems.push_back(file.path().string() + ": folders inside a kind's folder are not read");
            } else if (file.path().extension() == ".json") {
                LoadFile(*kind, file.path(), references, problems);
            }
        }
    }

    // References wait until all folders are read, so an asset may name one from a later file or
    // kind, and two assets may name each other.
    Resolve(references, problems);
    if (!problems.empty()) {
        // Only the assets are dropped; the declared kinds and types stay, and _loaded remains
        // false.
        for (auto& kind : _kinds) {
            kind.assets.clear();
        }
        throw AssetError(std::move(problems));
    }
    _loaded = true;
}

void Assets::LoadFile(Kind& kind, const fs::path& file, detail::AssetRefCollector& references,
                      std::vector<std::string>& problems) {
    const std::string where = file.string() + ": ";
    TextFile text = Files::ReadText(file);
    // An empty error text means the file was listed a moment ago but no longer exists.
    if (!text.Ok()) {
        problems.push_back(where + "cannot be read (" + (text.error.empty() ? "it is gone" : text.error) +
                           ")");
        return;
    }
    Json::Value json;
    try {
        json = Json::Parse(text.text, Json::ParseOptions{.rejectDuplicateKeys = true});
    } catch (const Json::JsonError& e) {
        problems.push_back(where + e.what());
        return;
    }
    if (!json.is_object()) {
        problems.push_back(where + "expected an object, found " + Json::Describe(json));
        return;
    }

    // A kind without declared types uses its plain reading, which is absent when its record type
    // is abstract or has no default constructor. Once a type such as "Circle" is declared, the
    // plain reading is ignored and the "type" member decides.
    const Reading* reading = nullptr;
    if (kind.byType.empty()) {
        if (!kind.plain) {
            problems.push_back(where + "the kind " + Quoted(kind.name) +
                               " has no types declared to read it as");
            return;
        }
        reading = &*kind.plain;
    } else {
        auto type = json.find(TypeMember);
        if (type == json.end()) {
            problems.push_back(where + TypeMember + ": missing (the types are: " + KeyList(kind.byType) +
                               ")");
            return;
        }
        if (!type->is_string()) {
            problems.push_back(where + TypeMember + ": expected the name of a type, found " +
                               Json::Describe(*type));
            return;
        }
        auto found = kind.byType.find(type->get<std::string>());
        if (found == kind.byType.end()) {
            problems.push_back(where + TypeMember + ": unknown type " + Quoted(type->get<std::string>()) +
                               " (the types are: " + KeyList(kind.byType) + ")");
            return;
        }
        reading = &found->second;
        // The reader rejects members the record does not list, so the selector has to go before
        // reading. Erasing it also invalidates `type`, which is why the lookup comes first.
        json.erase(TypeMember);
    }

    // Marks where this file's references begin. With 5 pending before and 2 added before a field
    // fails, the list is cut back to 5, so Resolve does not write through pointers into the
    // destroyed object.
    const size_t pendingBefore = references.PendingReferences().size();
    references.SetFile(file.string());
    Json::Reader reader(Json::ReadOptions{.rejectUnknownMembers = true, .hook = &references});
    try {
        std::shared_ptr<const void> object = reading->read(json, reader);
        // Moving the shared pointer hands over ownership but leaves the object where it is, so the
        // addresses the collector took of its members still hold. The key is the file name without
        // its extension: Tap.json becomes "Tap".
        kind.assets.emplace(file.stem().string(), Entry{std::move(object), reading->type, file.string()});
    } catch (const Json::JsonError& e) {
        // The object is gone, and so are the references it held.
        references.PendingReferences().resize(pendingBefore);
        problems.push_back(where + e.what());
    }
}

void Assets::Resolve(detail::AssetRefCollector& references, std::vector<std::string>& problems) {
    for (auto& pending : references.PendingReferences()) {
        detail::AssetRefBase& reference = *pending.reference;
        const std::string where = pending.file + ": " + pending.field + ": ";
        // A JSON null is not collected at all, so an empty name here was written as "".
        if (reference._name.empty()) {
            problems.push_back(where + "an empty asset name (write null for no asset)");
            continue;
        }
        std::string problem;
        const void* target = Lookup(*reference._type, reference._name, &problem);
        if (target == nullptr) {
            problems.push_back(where + problem);
            continue;
        }
        // Lookup has already converted the address to the type the reference was made with, which
        // is what AssetRef::Get relies on when it casts back. The reference does not own its
        // target; the kind's map does.
        reference._target = target;
    }
    references.PendingReferences().clear();
}

} // namespace Engine
