/*
 * Runs the frame loop's platform side on SDL. Create starts video, makes a window or a memory
 * surface with a renderer, and builds the texture, text, drawing and audio helpers. Both modes
 * draw the same way and differ in the target: a window's frame goes into a kept texture that
 * Present copies out, an offscreen frame straight into the surface. Events end up in the input
 * helper, the runtime's focus and pause state, the size or a quit request. Screenshots read the
 * last picture back, so Present must have run before.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include "engine/audio/AudioMixer.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlDraw.h"
#include "engine/backend/sdl/SdlGlyphAtlas.h"
#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/SdlText.h"
#include "engine/backend/sdl/SdlTextMeasurer.h"
#include "engine/backend/sdl/SdlTextures.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RenderFrame.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/ui/TextMeasurer.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {

// Owns the SDL handles and the helpers built on them. Create fills it step by step and drops it on
// failure, so the destructor has to accept whatever is still null.
struct SdlBackend::Impl {
    bool offscreen = false;
    Uint32 subsystem = 0;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr; // the window's picture, kept for screenshots
    int frameWidth = 0;
    int frameHeight = 0;
    int width = 0;
    int height = 0;
    bool drawn = false;
    std::unique_ptr<SdlTextures> textures;
    std::unique_ptr<SdlText> text;
    std::shared_ptr<SdlTextMeasurer> measurer;
    std::shared_ptr<SdlGlyphAtlas> glyphs;
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<SdlDraw> draw;
    SdlInput input;

    // Order matters: the globally registered glyph atlas and measurer use the text helper and go
    // first, then draw, which uses text and textures, then those two. SDL frees a renderer's
    // textures with it, so frame goes before the renderer, and the surface goes after the software
    // renderer that draws into it.
    ~Impl() {
        if (glyphs) {
            GlyphAtlas::Release(glyphs.get());
            glyphs.reset();
        }
        if (measurer) {
            TextMeasurer::Release(measurer.get());
            measurer.reset();
        }
        draw.reset();
        text.reset();
        textures.reset();
        audio.reset();
        if (frame != nullptr) {
            SDL_DestroyTexture(frame);
        }
        if (renderer != nullptr) {
            SDL_DestroyRenderer(renderer);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        if (surface != nullptr) {
            SDL_FreeSurface(surface);
        }
        if (subsystem != 0) {
            SDL_QuitSubSystem(subsystem);
        }
        // Shuts SDL down as a whole only when no subsystem is left running, as other code in the
        // process may use one.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }

    /// Where the screen's passes and the overlay draw: the window's picture, or the surface.
    SDL_Texture* ScreenTarget() {
        // Null is SDL's default target, which for the software renderer is the surface itself.
        if (offscreen) {
            return nullptr;
        }
        // Made on first use and again after a resize, which destroys the old texture; callers
        // fetch the pointer anew instead of keeping it.
        if (frame == nullptr || frameWidth != width || frameHeight != height) {
            if (frame != nullptr) {
                SDL_DestroyTexture(frame);
            }
            frame =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
            frameWidth = width;
            frameHeight = height;
        }
        return frame;
    }

    void UpdateSize() {
        int w = width;
        int h = height;
        // A failed query or an empty size keeps the last good one, so neither Screen nor the frame
        // texture gets a zero width or height.
        if (!offscreen && SDL_GetRendererOutputSize(renderer, &w, &h) == 0 && w > 0 && h > 0) {
            width = w;
            height = h;
        }
        Screen::SetSize(width, height);
    }

    // `pause` picks the state to set: (true, true) pauses, (false, false) takes the focus away.
    // Events that come while no runtime exists are dropped.
    static void TellRuntime(bool pause, bool value) {
        if (!Runtime::Exists()) {
            return;
        }
        if (pause) {
            Runtime::Current().SetApplicationPaused(value);
        } else {
            Runtime::Current().SetApplicationFocused(value);
        }
    }
};

namespace {
bool StartVideo(bool offscreen, std::string& error, Uint32& subsystem) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    const bool named = chosen != nullptr && *chosen != '\0';
    if (!offscreen) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("No display for the window: ") + SDL_GetError();
            return false;
        }
        // Without a display SDL falls back to drivers that show nothing; a window there would be
        // invisible, so only a driver asked for by name may be one of those.
        const std::string driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
        if (!named && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
            // Stopped here because `subsystem` is still 0, so Impl's destructor would not give it
            // back.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            error = "No display for the window (SDL found only its \"" + driver + "\" video driver)";
            return false;
        }
        subsystem = SDL_INIT_VIDEO;
        return true;
    }
    // A driver named in the environment is used as given; otherwise the display-free ones.
    std::vector<const char*> drivers;
    if (named) {
        drivers.push_back(chosen);
    } else {
        drivers = {"offscreen", "dummy"};
    }
    for (const char* driver : drivers) {
        // SDL reads this hint while video starts, so it has to be set before each try.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
            subsystem = SDL_INIT_VIDEO;
            return true;
        }
    }
    // Drawing into memory needs no video driver at all; events are enough.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) == 0) {
        subsystem = SDL_INIT_EVENTS;
        return true;
    }
    error = std::string("SDL could not start: ") + SDL_GetError();
    return false;
}
} // namespace

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : _impl(std::move(impl)) {}

// This body runs before _impl is destroyed, so the opener, which calls SDL, is gone before SDL
// shuts down. An offscreen backend installs none and removes none.
SdlBackend::~SdlBackend() {
    if (_impl && !_impl->offscreen) {
        Application::SetURLOpener({});
    }
}

// Builds the parts in the order they need each other: video, surface or window, renderer, helpers.
// On failure it returns null, puts the reason in `error` if one was given, and leaves Impl's
// destructor to free what was made so far.
std::unique_ptr<SdlBackend> SdlBackend::Create(const SdlBackendOptions& options, std::string* error) {
    std::string reason;
    auto fail = [&](std::string message) -> std::unique_ptr<SdlBackend> {
        if (error != nullptr) {
            *error = std::move(message);
        }
        return nullptr;
    };
    if (options.width <= 0 || options.height <= 0 || options.width > 16384 || options.height > 16384) {
        return fail("Window size must be between 1 and 16384 pixels, not " + std::to_string(options.width) +
                    "x" + std::to_string(options.height));
    }

    auto impl = std::make_unique<Impl>();
    impl->offscreen = options.offscreen;
    impl->width = options.width;
    impl->height = options.height;
    if (!StartVideo(options.offscreen, reason, impl->subsystem)) {
        return fail(reason);
    }

    if (options.offscreen) {
        impl->surface =
            SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (impl->surface == nullptr) {
            return fail(std::string("No memory for the offscreen picture: ") + SDL_GetError());
        }
        impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    } else {
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (options.resizable) {
            flags |= SDL_WINDOW_RESIZABLE;
        }
        impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
        if (impl->window == nullptr) {
            return fail(std::string("The window could not open: ") + SDL_GetError());
        }
        Application::SetURLOpener([](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) {
                Debug::LogWarning("Could not open " + url + ": " + SDL_GetError());
            }
        });
        // Target textures are required because a window's frame is drawn into one; without an
        // accelerated renderer the software one is tried.
        impl->renderer =
            SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (impl->renderer == nullptr) {
            impl->renderer =
                SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
    }
    if (impl->renderer == nullptr) {
        return fail(std::string("No renderer: ") + SDL_GetError());
    }

    impl->textures = std::make_unique<SdlTextures>(impl->renderer);
    impl->text = std::make_unique<SdlText>(impl->renderer, options.fonts);
    impl->draw = std::make_unique<SdlDraw>(impl->renderer, *impl->textures, *impl->text);
    // Without a font neither global is set. An atlas without glyphs is not registered either,
    // though Impl still keeps it.
    if (impl->text->HasFont()) {
        impl->measurer = std::make_shared<SdlTextMeasurer>(*impl->text);
        TextMeasurer::Set(impl->measurer);
        impl->glyphs = std::make_shared<SdlGlyphAtlas>(*impl->text);
        if (impl->glyphs->HasGlyphs()) {
            GlyphAtlas::Set(impl->glyphs);
        }
    }
    impl->audio = std::make_unique<SdlAudio>(options.audio);
    // The window may have opened at another size than the one asked for, so the renderer's real
    // output size is taken.
    impl->UpdateSize();
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

void SdlBackend::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                _impl->UpdateSize();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // A window without the keyboard gets no key-up events, so held input is let go
                // here or it would stay down.
                _impl->input.ReleaseAll();
                Impl::TellRuntime(false, false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                Impl::TellRuntime(false, true);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                Impl::TellRuntime(true, true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                Impl::TellRuntime(true, false);
                break;
            default:
                break;
            }
            break;
        default:
            _impl->input.Handle(event, _impl->width, _impl->height);
            break;
        }
    }
}

// Pictures are drawn before the passes, so a pass can show this frame's version of them, and the
// overlay comes last to lie on top.
void SdlBackend::Present(const RenderFrame& frame, const DrawList2D& overlay) {
    Impl& d = *_impl;
    SDL_Texture* screen = d.ScreenTarget();
    SDL_SetRenderTarget(d.renderer, screen);
    SDL_RenderSetClipRect(d.renderer, nullptr);
    // The screen starts black unless its first camera paints all of it anyway.
    auto first =
        std::find_if(frame.passes.begin(), frame.passes.end(), [](const CameraPass& p) { return !p.target; });
    // At 540 by 960, a first screen pass that clears and spans 0 to 540 and 0 to 960 makes the
    // black fill needless. One that ends at x = 270 does not: the other half could still hold the
    // last frame.
    bool covered = first != frame.passes.end() && first->clear && first->viewport.x <= 0.0f &&
                   first->viewport.y <= 0.0f && first->viewport.XMax() >= static_cast<float>(d.width) &&
                   first->viewport.YMax() >= static_cast<float>(d.height);
    if (!covered) {
        SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 255);
        SDL_RenderClear(d.renderer);
    }

    for (const TexturePicture& picture : frame.pictures) {
        SDL_Texture* target = picture.target ? d.textures->Target(*picture.target) : nullptr;
        if (target == nullptr) {
            continue;
        }
        SDL_SetRenderTarget(d.renderer, target);
        SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(d.renderer, 0, 0, 0, 0);
        SDL_RenderClear(d.renderer);
        d.draw->Overlay(picture.drawing, picture.target->Height());
    }
    for (const CameraPass& pass : frame.passes) {
        if (pass.target) {
            SDL_Texture* target = d.textures->Target(*pass.target);
            if (target != nullptr) {
                d.draw->Pass(pass, target, pass.targetHeight);
            }
        } else {
            d.draw->Pass(pass, screen, d.height);
        }
    }
    // Pictures and passes may have left another target selected, so the screen is chosen again for
    // the overlay.
    SDL_SetRenderTarget(d.renderer, screen);
    d.draw->Overlay(overlay, d.height);

    if (d.offscreen) {
        // SDL may hold draw commands back in a batch; with no present offscreen, the flush brings
        // them into the surface.
        SDL_RenderFlush(d.renderer);
    } else {
        // The frame is copied to the window, not drawn there, because a window's back buffer need
        // not keep its content after a present, and screenshots read the picture later.
        SDL_SetRenderTarget(d.renderer, nullptr);
        SDL_RenderCopy(d.renderer, screen, nullptr, nullptr);
        SDL_RenderPresent(d.renderer);
    }
    d.drawn = true;
    d.textures->EndFrame();
    d.text->EndFrame();
}

// Draws onto the picture already there without clearing or presenting, so a screenshot taken next
// includes it.
void SdlBackend::DrawOverlay(const DrawList2D& overlay) {
    SDL_SetRenderTarget(_impl->renderer, _impl->ScreenTarget());
    _impl->draw->Overlay(overlay, _impl->height);
}

void SdlBackend::PlayAudio(AudioMixer& mixer) {
    _impl->audio->Submit(mixer);
}

namespace {

/// Encodes the surface as a PNG into `out`, through a stream that appends to it.
bool EncodePng(SDL_Surface* surface, std::string& out) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return false;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    // The callbacks are plain function pointers and cannot capture, so the string travels in the
    // stream itself.
    stream->hidden.unknown.data1 = &out;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Only "where am I" is answered: the stream only ever appends.
        const auto size = static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        // With 100 bytes written, offset 0 from the current place or the end and offset 100 from
        // the start all answer 100; a move to any other place returns -1.
        const bool here = (whence == RW_SEEK_CUR || whence == RW_SEEK_END) ? offset == 0 : offset == size;
        return here ? size : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    // The final 1 has SDL_image close the stream when done, and the close callback above frees it.
    return IMG_SavePNG_RW(surface, stream, 1) == 0;
}

} // namespace

// Goes from folder to pixels to an RGB copy to a PNG in memory, and only then to the file, so a
// failed encoding leaves an earlier file at `path` untouched. Each failure that is detected is
// logged and returns false.
bool SdlBackend::SaveScreenshot(const std::filesystem::path& path) {
    Impl& d = *_impl;
    if (!d.drawn) {
        Debug::LogError("Screenshot not saved, nothing has been drawn yet: " + path.string());
        return false;
    }
    std::error_code ec;
    if (path.has_parent_path()) {
        std::filesystem::create_directories(path.parent_path(), ec);
        if (ec) {
            Debug::LogError("Screenshot not saved, cannot make the folder " + path.parent_path().string() +
                            ": " + ec.message());
            return false;
        }
    }
    // Offscreen, `picture` is the surface Impl owns and `copy` stays null, so only a window's copy
    // is freed below.
    SDL_Surface* picture = d.surface;
    SDL_Surface* copy = nullptr;
    if (!d.offscreen) {
        copy = SDL_CreateRGBSurfaceWithFormat(0, d.width, d.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (copy == nullptr) {
            Debug::LogError(std::string("Screenshot not saved, no memory: ") + SDL_GetError());
            return false;
        }
        // SDL reads from the current target, so the kept texture is selected for the read and the
        // window again afterwards.
        SDL_SetRenderTarget(d.renderer, d.ScreenTarget());
        SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, copy->pixels, copy->pitch);
        SDL_SetRenderTarget(d.renderer, nullptr);
        picture = copy;
    } else {
        // Draw commands still waiting, from DrawOverlay for example, must land before the surface
        // is read directly.
        SDL_RenderFlush(d.renderer);
    }
    // A screen has no transparency: blending leaves the alpha a little under full here and there,
    // so the picture is saved without it.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB24, 0);
    std::string png;
    bool encoded = opaque != nullptr && EncodePng(opaque, png);
    if (opaque != nullptr) {
        SDL_FreeSurface(opaque);
    }
    if (copy != nullptr) {
        SDL_FreeSurface(copy);
    }
    if (!encoded) {
        Debug::LogError("Screenshot not saved to " + path.string() + ": " + IMG_GetError());
        return false;
    }
    // Written through the file store, so a full disk or a failed write is seen (the image library's
    // own file writer reports success with a cut file), and never over something that is not a file.
    if (Files::Exists(path) && !Files::IsFile(path)) {
        Debug::LogError("Screenshot not saved to " + path.string() + ": it is not a regular file");
        return false;
    }
    // Turns an exception from the file store into a logged false, so the frame loop can note the
    // path and carry on.
    try {
        Files::WriteAtomic(path, png);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Screenshot not saved: ") + e.what());
        return false;
    }
    Debug::Log("Screenshot saved: " + path.string());
    return true;
}

Vector2 SdlBackend::MeasureText(const std::string& utf8, float fontSize, bool bold, float wrapWidth) {
    return _impl->text->Measure(utf8, fontSize, bold, wrapWidth);
}

bool SdlBackend::IsOffscreen() const {
    return _impl->offscreen;
}
// Also false when audio was wanted but no device opened; PlayAudio can still be called then.
bool SdlBackend::HasAudioDevice() const {
    return _impl->audio->IsOpen();
}
bool SdlBackend::HasFont() const {
    return _impl->text->HasFont();
}
int SdlBackend::Width() const {
    return _impl->width;
}
int SdlBackend::Height() const {
    return _impl->height;
}

} // namespace Engine
