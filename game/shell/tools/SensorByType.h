#pragma once

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/sensors/Sensor.h"

#include <vector>

namespace Tools {

/// The T components of what a sensor detects: after every refresh of the sensor (so every physics
/// step) the list is cleared and refilled, in the sensor's order, with the T of each detected
/// object that has one. It sits on an object that also carries the sensor.
template <class T>
class SensorByType : public Engine::Component {
public:
    /// The current list, less any component destroyed since the last physics step.
    [[nodiscard]] std::vector<T*> Detections() const;

    /// The sensor it reads; when none is set, the first sensor on its own object, found on waking.
    [[nodiscard]] Engine::Sensor* GetSensor() const { return _sensor.Get(); }
    void SetSensor(Engine::Sensor* sensor);

protected:
    void Awake() final;
    void OnEnable() final;
    void OnDisable() final;

private:
    void Listen();
    void Rebuild();

    Engine::Ref<Engine::Sensor> _sensor;
    std::vector<Engine::Ref<T>> _detections;
    Engine::Subscription _sensorRefreshed;
};

template <class T>
std::vector<T*> SensorByType<T>::Detections() const {
    std::vector<T*> live;
    live.reserve(_detections.size());
    for (const Engine::Ref<T>& detection : _detections) {
        if (T* component = detection.Get()) {
            live.push_back(component);
        }
    }
    return live;
}

template <class T>
void SensorByType<T>::SetSensor(Engine::Sensor* sensor) {
    _sensor = sensor;
    _detections.clear();
    if (IsActiveAndEnabled()) {
        Listen();
    }
}

template <class T>
void SensorByType<T>::Awake() {
    if (!_sensor) {
        _sensor = GetComponent<Engine::Sensor>();
    }
    if (!_sensor) {
        Engine::Debug::LogError("SensorByType on '" + GetGameObject()->Name() + "' has no sensor to read");
    }
}

template <class T>
void SensorByType<T>::OnEnable() {
    Listen();
}

template <class T>
void SensorByType<T>::OnDisable() {
    _sensorRefreshed.Reset();
    _detections.clear();
}

template <class T>
void SensorByType<T>::Listen() {
    _sensorRefreshed.Reset();
    if (Engine::Sensor* sensor = _sensor.Get()) {
        _sensorRefreshed = sensor->Refreshed.Subscribe([this] { Rebuild(); });
    }
}

template <class T>
void SensorByType<T>::Rebuild() {
    _detections.clear();
    Engine::Sensor* sensor = _sensor.Get();
    if (sensor == nullptr) {
        return;
    }
    for (const Engine::Ref<Engine::GameObject>& detected : sensor->Detected()) {
        if (Engine::GameObject* object = detected.Get()) {
            if (T* component = object->GetComponent<T>()) {
                _detections.emplace_back(component);
            }
        }
    }
}

} // namespace Tools
