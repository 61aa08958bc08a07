#pragma once

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/storage/JsonValue.h"
#include "framework/data/Data.h"
#include "game/shell/save/IPersistentSaveDataAccessor.h"
#include "game/shell/save/ISaveReader.h"
#include "game/shell/save/ISaveWriter.h"
#include "game/shell/save/SaveLoadSystemTrigger.h"

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace Core::Save {

/// The save service of one record type, stored whole in the file named by SaveKey. A save builds a
/// fresh record from every writer in registration order and writes it at once; a load reads the
/// file (or takes the default record when there is none), repairs it and hands it to every reader
/// in registration order. A file that cannot be read is set aside by Data and counts as none, so
/// the default record is used.
template <class T>
class SaveLoadServiceBase {
public:
    /// How the record's file is written.
    static constexpr Engine::Json::Format SaveFormat = Engine::Json::Format::Indented;

    SaveLoadServiceBase(IPersistentSaveDataAccessor<T>& persistentSaveDataAccessor,
                        ISaveDataConflictResolver<T>& saveDataConflictResolver,
                        SaveLoadSystemTrigger* trigger)
        : _persistentSaveDataAccessor(&persistentSaveDataAccessor),
          _saveDataConflictResolver(&saveDataConflictResolver) {
        if (trigger != nullptr) {
            _subscriptions += trigger->OnSave.Subscribe([this] { Save(); });
            _subscriptions += trigger->OnLoad.Subscribe([this] { Load(); });
            _subscriptions += trigger->OnClear.Subscribe([this] { Clear(); });
        }
    }
    virtual ~SaveLoadServiceBase() = default;
    SaveLoadServiceBase(const SaveLoadServiceBase&) = delete;
    SaveLoadServiceBase& operator=(const SaveLoadServiceBase&) = delete;

    /// Leaves the trigger.
    virtual void Dispose() { _subscriptions.Clear(); }
    [[nodiscard]] virtual std::string SaveKey() const = 0;
    [[nodiscard]] virtual T CreateEmptySavedData() const = 0;

    /// Adds the subject as a writer and/or a reader of T, as it is one; anything else is ignored.
    template <class S>
    void Register(S& subject) {
        if constexpr (std::is_base_of_v<ISaveWriter<T>, S>) {
            _saveWriters.push_back(&subject);
        }
        if constexpr (std::is_base_of_v<ISaveReader<T>, S>) {
            _saveReaders.push_back(&subject);
        }
    }

    /// A save that fails is reported on the console even while the log is off: the player must
    /// know that progress is not being kept.
    void Save() {
        T record = CreateEmptySavedData();
        for (ISaveWriter<T>* writer : _saveWriters) {
            writer->WriteSave(record);
        }
        try {
            Orvelle::Core::Ui::Data::SaveToFile(record, SaveKey(), SaveFormat);
        } catch (const std::exception& e) {
            Engine::Debug::LogErrorAlways("Progress not saved (" + SaveKey() + "): " + e.what());
        }
    }

    void Load() {
        T& persistent = _persistentSaveDataAccessor->GetPersistentData();
        std::optional<T> fromFile;
        if (Orvelle::Core::Ui::Data::ExistOnDisk(SaveKey())) {
            fromFile = Orvelle::Core::Ui::Data::LoadFromFile<T>(SaveKey());
            // Data sets an unusable file aside (and warns); the default record then stands in for
            // it, as for a first start.
            if (!Orvelle::Core::Ui::Data::ExistOnDisk(SaveKey())) {
                fromFile.reset();
            }
        }
        T& loaded = fromFile ? *fromFile : persistent;
        T& resolved = _saveDataConflictResolver->Resolve(persistent, loaded);
        for (ISaveReader<T>* reader : _saveReaders) {
            reader->ReadSave(resolved);
        }
    }

    void Clear() { Orvelle::Core::Ui::Data::DeleteFile(SaveKey()); }

private:
    std::vector<ISaveReader<T>*> _saveReaders;
    std::vector<ISaveWriter<T>*> _saveWriters;
    IPersistentSaveDataAccessor<T>* _persistentSaveDataAccessor;
    ISaveDataConflictResolver<T>* _saveDataConflictResolver;
    Engine::SubscriptionBag _subscriptions;
};

} // namespace Core::Save
