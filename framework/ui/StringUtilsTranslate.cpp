/*
 * Chooses the unit texts for sizes and durations by comparing the system language with lower-case
 * English language names. The language is read on each call, so nothing is cached. StringUtils
 * picks the entries by position, so each array must keep its order, from bytes up for sizes and
 * from days down to seconds for times.
 */
#include "framework/ui/StringUtilsTranslate.h"

#include "engine/core/Application.h"

namespace Orvelle::Core::Ui {

std::array<std::string, 5> StringUtilsTranslate::GetSizeTranslate() {
    const std::string& language = Engine::Application::SystemLanguage();
    if (language == "belarusian" || language == "russian" || language == "ukrainian") {
        return {"Б", "КБ", "МБ", "ГБ", "ТВ"};
    }
    if (language == "french") {
        return {"B", "Ko", "Mo", "Go", "To"};
    }
    // Any language not matched above gets these. GetReadableSize takes its highest unit from the
    // array's length.
    return {"B", "KB", "MB", "GB", "TB"};
}

std::array<std::string, 4> StringUtilsTranslate::GetTimeTranslate(bool isFull) {
    const std::string& language = Engine::Application::SystemLanguage();
    // For Chinese, Japanese and Korean one set serves both forms, so isFull has no effect.
    if (language == "chinese" || language == "chinesesimplified" || language == "chinesetraditional") {
        return {"天", "小时", "分钟", "秒"};
    }
    if (language == "japanese") {
        return {"日", "時間", "分", "秒"};
    }
    if (language == "korean") {
        return {"일", "시간", "분", "초"};
    }
    if (language == "english") {
        // The full words start with a space because callers append them directly to the number:
        // "2" and " hours".
        return isFull ? std::array<std::string, 4>{" days", " hours", " minutes", " seconds"}
                      : std::array<std::string, 4>{"D", "H", "M", "S"};
    }
    if (language == "french") {
        return isFull ? std::array<std::string, 4>{" jours", " heures", " minutes", " secondes"}
                      : std::array<std::string, 4>{"J", "H", "M", "S"};
    }
    if (language == "german") {
        return isFull ? std::array<std::string, 4>{" Tage", " Stunden", " Minuten", " Secunden"}
                      : std::array<std::string, 4>{"T", "S", "M", "S"};
    }
    if (language == "italian") {
        return isFull ? std::array<std::string, 4>{" giorni", " hore", " minuti", " secondi"}
                      : std::array<std::string, 4>{"GG", "H", "M", "S"};
    }
    if (language == "portuguese") {
        return isFull ? std::array<std::string, 4>{" dias", " horas", " minutos", " segundos"}
                      : std::array<std::string, 4>{"D", "H", "M", "S"};
    }
    if (language == "russian") {
        return isFull ? std::array<std::string, 4>{" дней", " часов", " минут", " секунд"}
                      : std::array<std::string, 4>{"Д", "Ч", "М", "С"};
    }
    if (language == "spanish") {
        return isFull ? std::array<std::string, 4>{" días", " horas", " minutos", " segundos"}
                      : std::array<std::string, 4>{"D", "H", "M", "S"};
    }
    // Other languages get the letters even when isFull is set.
    return {"D", "H", "M", "S"};
}

} // namespace Orvelle::Core::Ui
