#pragma once
// Our own JSON reader: one pass over the text into a flat table of values.
// Strings stand as views into the kept text (or into one side buffer when
// they hold escapes); a container knows how many values it holds and where
// the value after it starts, so members are walked without a tree of
// allocations. It accepts what RFC 8259 accepts and nothing else (strings
// checked as UTF-8, escapes and surrogate pairs decoded, one leading byte
// order mark skipped), so a text it refuses is refused by any strict reader
// too; it says only that it refused: callers wanting a message ask the
// reader they quote.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace vero::foundation {

// The length of the well-formed UTF-8 sequence at p, whose first byte is
// 0x80 or above; 0 when it is not one (stray, overlong, surrogate, past
// U+10FFFF, cut short).
size_t SequenciaUtf8(std::string_view s, size_t p);

// Whether none of the eight bytes from p needs a look inside a JSON
// string: no control, quote, backslash or byte from 0x80 up.
inline bool OitoBytesSimples(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  constexpr uint64_t kUns = 0x0101010101010101ull, kAltos = 0x8080808080808080ull;
  auto temZero = [](uint64_t x) { return ((x - kUns) & ~x & kAltos) != 0; };
  return (w & kAltos) == 0 && ((w - 0x20 * kUns) & ~w & kAltos) == 0 && !temZero(w ^ ('"' * kUns)) &&
         !temZero(w ^ ('\\' * kUns));
}

class TDocumentoJSON {
 public:
  enum class TTipo : uint8_t { Nulo, Falso, Verdadeiro, Inteiro, SemSinal, Real, Texto, Objeto, Lista };

  struct TNo {
    TTipo Tipo = TTipo::Nulo;
    bool Escapado = false;  // Texto: held in the side buffer
    // Objeto: whether a name may repeat (0 not yet looked at, 1 no, 2 maybe).
    mutable uint8_t Repetidos = 0;
    uint32_t Fim = 0;       // the index after this value and all it holds
    uint32_t Quantos = 0;   // Objeto: members; Lista: items
    // Texto: its bytes (in the text or the side buffer); Objeto, Lista: the
    // span of the text they were read from.
    uint32_t Inicio = 0;
    uint32_t Tamanho = 0;
    union {
      int64_t Inteiro;
      uint64_t SemSinal;
      double Real = 0;
    };
  };

  TDocumentoJSON() = default;
  TDocumentoJSON(const TDocumentoJSON&) = delete;
  TDocumentoJSON& operator=(const TDocumentoJSON&) = delete;
  // Hands its buffers to the next document read on this thread.
  ~TDocumentoJSON();

  // False, the document left empty, when the text is not JSON (or is too
  // large to be indexed by 32 bits).
  bool Ler(std::string_view texto);

  bool Vazio() const { return nos_.empty(); }
  const TNo& Raiz() const { return nos_.front(); }
  const TNo& No(uint32_t i) const { return nos_[i]; }
  uint32_t Indice(const TNo& no) const { return static_cast<uint32_t>(&no - nos_.data()); }

  std::string_view Texto(const TNo& no) const {
    return std::string_view(no.Escapado ? extra_ : texto_).substr(no.Inicio, no.Tamanho);
  }
  // The text a container was read from, as it stands.
  std::string_view Fonte(const TNo& no) const { return std::string_view(texto_).substr(no.Inicio, no.Tamanho); }

  // The value of the last member of that name (where a name repeats, the
  // last value is the one that holds); null when none. With a hint (0 at
  // first, then kept by the caller for that object) the walk starts after
  // the member found last: readers mostly take members in their order.
  const TNo* Membro(const TNo& objeto, std::string_view nome, uint32_t* dica = nullptr) const;
  // Members: the name node; its value is the node after it.
  const TNo* PrimeiroFilho(const TNo& c) const { return c.Quantos ? &nos_[Indice(c) + 1] : nullptr; }
  const TNo& Seguinte(const TNo& no) const { return nos_[no.Fim]; }

 private:
  bool LerTexto(size_t& p, TNo& no);
  bool NomesRepetidos(const TNo& objeto) const;
  bool LerNumero(size_t& p, TNo& no);

  std::string texto_;
  std::string extra_;
  std::vector<TNo> nos_;
};

}  // namespace vero::foundation
