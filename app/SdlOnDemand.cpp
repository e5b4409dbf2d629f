// Linked into the headless program only: the SDL, SDL_image and SDL_ttf calls it makes, each
// loading its library on first use. A run that never draws (no screenshot, no picture) starts
// without the video and audio stack those libraries bring (X11, Wayland, PulseAudio, ALSA, codecs).
// The program links with --as-needed, so a call missing here still works: it just brings the
// libraries back at start-up, which the command-line tests report.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <cstdio>
#include <type_traits>

namespace {

// The enumerators' values 0, 1 and 2 are indexes into the two arrays in Handle, which hold three
// slots each. A further library needs a case in FileOf and both arrays made longer, or Handle
// would read and write past their ends.
enum class Library { Sdl, Image, Ttf };

// The names carry the major version because that is what a system with only the run-time packages
// has; the plain ".so" names usually come with the development packages. They hold no slash, so
// dlopen looks for them along the loader's usual search path.
const char* FileOf(Library library) {
    switch (library) {
        case Library::Sdl: return "libSDL2-2.0.so.0";
        case Library::Image: return "libSDL2_image-2.0.so.0";
        case Library::Ttf: return "libSDL2_ttf-2.0.so.0";
    }
    // Reached only for a value that is none of the three enumerators.
    return "";
}

// Serves twice: it starts the stderr line printed in Handle, and it is the text SDL_GetError gives
// when SDL itself is missing. A string literal lives as long as the program, so a caller may keep
// the pointer.
constexpr const char* kNotLoaded = "the SDL libraries could not be loaded";

// Opens a library the first time it is asked for and remembers the outcome, good or bad. A first
// IMG_Load, for example, comes here with Library::Image, fills slot 1 and leaves slots 0 and 2
// alone. There is no dlclose, and there must not be one while the wrappers below keep their
// function pointers in statics: those would then point into unmapped code.
void* Handle(Library library) {
    static void* handles[3] = {};
    // Kept apart from the handles because a null handle alone cannot tell "not asked for yet" from
    // "asked for and failed". Without it, a missing library would be searched for and reported
    // again for each further function that needs it.
    static bool tried[3] = {};
    const int i = static_cast<int>(library);
    if (!tried[i]) {
        // RTLD_NOW in the call below resolves the library's undefined functions while it loads, so
        // a library that lacks something it depends on fails here, with a message, and not in the
        // middle of a later drawing call.
        tried[i] = true;
        // Local: the libraries' own calls between each other bind inside them, never to these.
        handles[i] = ::dlopen(FileOf(library), RTLD_NOW | RTLD_LOCAL);
        // dlerror describes the latest failure of the dl functions, so it has to be read before
        // another of them is called.
        if (!handles[i]) std::fprintf(stderr, "%s: %s\n", kNotLoaded, ::dlerror());
    }
    return handles[i];
}

// Gives null in two cases: the library did not load, which Handle has already reported, or it
// loaded but has no function of that name, as an older release may not, which prints nothing. The
// wrappers treat both alike.
void* Symbol(Library library, const char* name) {
    void* handle = Handle(library);
    // The null test matters: in glibc a null handle is RTLD_DEFAULT, which searches the whole
    // program. That search could find the wrapper of the same name in this program, which would
    // then call itself without end. With a real handle, dlsym looks only in that library and the
    // libraries it depends on.
    return handle ? ::dlsym(handle, name) : nullptr;
}

// What a call gives when its library is missing: SDL's own failure values.
template <class R>
R Failed() {
    // The choice has to be made with "if constexpr": with a plain "if", all three returns would be
    // compiled for each R, and "return nullptr" does not compile for int.
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_pointer_v<R>) {
        return nullptr;
    } else {
        // For the int calls this is -1, so TTF_Init, which gives 0 on success, reports failure. An
        // unsigned R wraps around: SDL_MapRGBA, which returns Uint32, gives 0xFFFFFFFF.
        return static_cast<R>(-1);
    }
}

}  // namespace

// Resolved once per function (thread-safe static), then a plain indirect call.
#define OSTRIVO_ON_DEMAND(library, ret, name, params, args)                                   \
    extern "C" ret name params {                                                              \
        static auto* const real = reinterpret_cast<decltype(&::name)>(Symbol(library, #name)); \
        if (!real) return Failed<ret>();                                                      \
        return real args;                                                                     \
    }

// The parameter list and the argument list are each passed in their own parentheses, so that their
// commas do not split them into more macro arguments. The SDL headers declare the same functions,
// so a row whose types differ from theirs does not compile. Rows must name real exported
// functions, not header macros: code that writes SDL_BlitSurface arrives at the SDL_UpperBlit row,
// and SDL_BlitScaled at SDL_UpperBlitScaled.
#define SDL_CALL(ret, name, params, args) OSTRIVO_ON_DEMAND(Library::Sdl, ret, name, params, args)
// SDL_image depends on SDL, and the loader keeps one copy of a library per process. A surface made
// by IMG_Load therefore comes from the same SDL that the SDL_FreeSurface row reaches, whichever
// library was opened first.
#define IMG_CALL(ret, name, params, args) OSTRIVO_ON_DEMAND(Library::Image, ret, name, params, args)
// TTF_GetError and IMG_GetError have no rows because the SDL2 headers define them as SDL_GetError,
// so their callers end up in the function below.
#define TTF_CALL(ret, name, params, args) OSTRIVO_ON_DEMAND(Library::Ttf, ret, name, params, args)

// Written out by hand because the macro would return null on failure, and callers usually print
// this text straight away. If SDL loaded but the image or font library did not, the result is
// SDL's own last error, which says nothing of the missing library; only the stderr line from
// Handle names it.
extern "C" const char* SDL_GetError(void) {
    static auto* const real = reinterpret_cast<decltype(&::SDL_GetError)>(Symbol(Library::Sdl, "SDL_GetError"));
    return real ? real() : kNotLoaded;
}
// A row without parameters: "(void)" becomes the parameter list and "()" the call, giving "return
// real ();". Returning a void expression is allowed in a void function, so the same macro body
// serves these rows too.
SDL_CALL(void, SDL_ClearError, (void), ())

// Surfaces and memory streams.
SDL_CALL(SDL_Surface*, SDL_CreateRGBSurface, (Uint32 flags, int w, int h, int depth, Uint32 r, Uint32 g, Uint32 b, Uint32 a),
         (flags, w, h, depth, r, g, b, a))
SDL_CALL(SDL_Surface*, SDL_CreateRGBSurfaceWithFormat, (Uint32 flags, int w, int h, int depth, Uint32 format),
         (flags, w, h, depth, format))
SDL_CALL(SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom, (void* pixels, int w, int h, int depth, int pitch, Uint32 format),
         (pixels, w, h, depth, pitch, format))
SDL_CALL(SDL_Surface*, SDL_ConvertSurfaceFormat, (SDL_Surface * src, Uint32 format, Uint32 flags), (src, format, flags))
SDL_CALL(SDL_Surface*, SDL_DuplicateSurface, (SDL_Surface * surface), (surface))
SDL_CALL(void, SDL_FreeSurface, (SDL_Surface * surface), (surface))
SDL_CALL(int, SDL_LockSurface, (SDL_Surface * surface), (surface))
SDL_CALL(void, SDL_UnlockSurface, (SDL_Surface * surface), (surface))
SDL_CALL(int, SDL_SetSurfaceBlendMode, (SDL_Surface * surface, SDL_BlendMode mode), (surface, mode))
SDL_CALL(int, SDL_SetSurfaceAlphaMod, (SDL_Surface * surface, Uint8 alpha), (surface, alpha))
SDL_CALL(int, SDL_SetSurfaceColorMod, (SDL_Surface * surface, Uint8 r, Uint8 g, Uint8 b), (surface, r, g, b))
SDL_CALL(int, SDL_FillRect, (SDL_Surface * dst, const SDL_Rect* rect, Uint32 color), (dst, rect, color))
SDL_CALL(int, SDL_UpperBlit, (SDL_Surface * src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect),
         (src, srcrect, dst, dstrect))
SDL_CALL(int, SDL_UpperBlitScaled, (SDL_Surface * src, const SDL_Rect* srcrect, SDL_Surface* dst, SDL_Rect* dstrect),
         (src, srcrect, dst, dstrect))
SDL_CALL(Uint32, SDL_MapRGBA, (const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (format, r, g, b, a))
SDL_CALL(SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size))
SDL_CALL(SDL_RWops*, SDL_RWFromMem, (void* mem, int size), (mem, size))
SDL_CALL(SDL_RWops*, SDL_RWFromFile, (const char* file, const char* mode), (file, mode))
SDL_CALL(int, SDL_RWclose, (SDL_RWops * context), (context))
SDL_CALL(SDL_AudioSpec*, SDL_LoadWAV_RW, (SDL_RWops * src, int freesrc, SDL_AudioSpec* spec, Uint8** buf, Uint32* len),
         (src, freesrc, spec, buf, len))
SDL_CALL(void, SDL_FreeWAV, (Uint8 * buf), (buf))

// The software renderer behind screenshots.
SDL_CALL(SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface * surface), (surface))
SDL_CALL(void, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
SDL_CALL(SDL_Texture*, SDL_CreateTexture, (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
         (renderer, format, access, w, h))
SDL_CALL(SDL_Texture*, SDL_CreateTextureFromSurface, (SDL_Renderer * renderer, SDL_Surface* surface), (renderer, surface))
SDL_CALL(void, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
SDL_CALL(int, SDL_QueryTexture, (SDL_Texture * texture, Uint32* format, int* access, int* w, int* h),
         (texture, format, access, w, h))
SDL_CALL(int, SDL_UpdateTexture, (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
         (texture, rect, pixels, pitch))
SDL_CALL(int, SDL_SetTextureAlphaMod, (SDL_Texture * texture, Uint8 alpha), (texture, alpha))
SDL_CALL(int, SDL_SetTextureColorMod, (SDL_Texture * texture, Uint8 r, Uint8 g, Uint8 b), (texture, r, g, b))
SDL_CALL(int, SDL_SetTextureBlendMode, (SDL_Texture * texture, SDL_BlendMode mode), (texture, mode))
SDL_CALL(int, SDL_SetTextureScaleMode, (SDL_Texture * texture, SDL_ScaleMode mode), (texture, mode))
SDL_CALL(int, SDL_SetRenderTarget, (SDL_Renderer * renderer, SDL_Texture* texture), (renderer, texture))
SDL_CALL(int, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a))
SDL_CALL(int, SDL_SetRenderDrawBlendMode, (SDL_Renderer * renderer, SDL_BlendMode mode), (renderer, mode))
SDL_CALL(int, SDL_RenderSetClipRect, (SDL_Renderer * renderer, const SDL_Rect* rect), (renderer, rect))
SDL_CALL(int, SDL_RenderSetScale, (SDL_Renderer * renderer, float x, float y), (renderer, x, y))
SDL_CALL(int, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
SDL_CALL(int, SDL_RenderDrawLineF, (SDL_Renderer * renderer, float x1, float y1, float x2, float y2), (renderer, x1, y1, x2, y2))
SDL_CALL(int, SDL_RenderDrawRectF, (SDL_Renderer * renderer, const SDL_FRect* rect), (renderer, rect))
SDL_CALL(int, SDL_RenderFillRectF, (SDL_Renderer * renderer, const SDL_FRect* rect), (renderer, rect))
SDL_CALL(int, SDL_RenderCopy, (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_Rect* dst),
         (renderer, texture, src, dst))
SDL_CALL(int, SDL_RenderCopyF, (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst),
         (renderer, texture, src, dst))
SDL_CALL(int, SDL_RenderCopyExF,
         (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* src, const SDL_FRect* dst, const double angle,
          const SDL_FPoint* center, const SDL_RendererFlip flip),
         (renderer, texture, src, dst, angle, center, flip))
SDL_CALL(int, SDL_RenderGeometry,
         (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int numVertices, const int* indices,
          int numIndices),
         (renderer, texture, vertices, numVertices, indices, numIndices))
SDL_CALL(int, SDL_RenderReadPixels, (SDL_Renderer * renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch),
         (renderer, rect, format, pixels, pitch))
SDL_CALL(int, SDL_RenderFlush, (SDL_Renderer * renderer), (renderer))

// Pictures.
IMG_CALL(SDL_Surface*, IMG_Load, (const char* file), (file))
IMG_CALL(SDL_Surface*, IMG_Load_RW, (SDL_RWops * src, int freesrc), (src, freesrc))
IMG_CALL(SDL_Surface*, IMG_LoadTyped_RW, (SDL_RWops * src, int freesrc, const char* type), (src, freesrc, type))
IMG_CALL(SDL_Surface*, IMG_LoadSVG_RW, (SDL_RWops * src), (src))
IMG_CALL(SDL_Surface*, IMG_LoadSizedSVG_RW, (SDL_RWops * src, int width, int height), (src, width, height))
IMG_CALL(int, IMG_SavePNG, (SDL_Surface * surface, const char* file), (surface, file))

// Text.
TTF_CALL(int, TTF_Init, (void), ())
TTF_CALL(void, TTF_Quit, (void), ())
TTF_CALL(TTF_Font*, TTF_OpenFont, (const char* file, int size), (file, size))
TTF_CALL(void, TTF_CloseFont, (TTF_Font * font), (font))
TTF_CALL(int, TTF_SetFontSize, (TTF_Font * font, int size), (font, size))
TTF_CALL(void, TTF_SetFontOutline, (TTF_Font * font, int outline), (font, outline))
TTF_CALL(void, TTF_SetFontStyle, (TTF_Font * font, int style), (font, style))
TTF_CALL(void, TTF_SetFontWrappedAlign, (TTF_Font * font, int align), (font, align))
TTF_CALL(int, TTF_FontHeight, (const TTF_Font* font), (font))
TTF_CALL(int, TTF_FontAscent, (const TTF_Font* font), (font))
TTF_CALL(int, TTF_FontLineSkip, (const TTF_Font* font), (font))
TTF_CALL(int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h), (font, text, w, h))
TTF_CALL(int, TTF_MeasureUTF8, (TTF_Font * font, const char* text, int width, int* extent, int* count),
         (font, text, width, extent, count))
TTF_CALL(SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font * font, const char* text, SDL_Color fg), (font, text, fg))
TTF_CALL(SDL_Surface*, TTF_RenderUTF8_Blended_Wrapped, (TTF_Font * font, const char* text, SDL_Color fg, Uint32 wrapLength),
         (font, text, fg, wrapLength))
