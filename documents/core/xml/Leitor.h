#pragma once
// The older, text-based XML reader: groups are cut out of the text level
// by level, and fields are read between their opening and closing tags and
// converted by format code. Nothing is parsed into a tree.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/Variant.h"

namespace vero::documents {

// Runs before every field conversion when set (nothing sets it by
// default): the code, the upper-cased tag and the content; a value marked
// handled is the result.
using TLeitorLerCampoHook = std::function<void(TFormatoCampo Tipo, const std::string& Tag,
                                               const std::string& Conteudo, TVariant& Resultado, bool& Tratado)>;
TLeitorLerCampoHook& LeitorLerCampoHook();

class TLeitor {
 public:
  static constexpr int cNiveis = 11;

  TLeitor() = default;

  const std::string& Arquivo() const { return arquivo_; }
  void SetArquivo(std::string value) { arquivo_ = std::move(value); }
  // The last group cut out; fields are read from it.
  const std::string& Grupo() const { return grupo_; }
  void SetGrupo(std::string value) {
    grupo_ = std::move(value);
    grupoMaiusculo_.reset();
  }
  bool FloatIsIntString() const { return floatIsIntString_; }
  void SetFloatIsIntString(bool value) { floatIsIntString_ = value; }
  // Arquivo becomes the file's lines; a missing file raises EFOpenError.
  bool CarregarArquivo(const std::string& CaminhoArquivo);
  // The item-th group of the tag inside the group of the level above
  // (levels 1 to 10); empty when there is none.
  std::string LerGrupo(int nivel, std::string_view Tag, std::string_view TagFim = "", int item = 1);
  // The field of Grupo converted by the code; a stop tag found before the
  // field gives the empty value.
  TVariant LerCampo(TFormatoCampo Tipo, std::string_view TAG, std::string_view TAGparada = "");
  TVariant LerAtributo(std::string_view NomeAtributo, std::string_view Tag = "");
  std::string LerCNPJCPF();

 private:
  // Grupo upper-cased, made once per group for its fields' look-ups.
  const std::string& GrupoMaiusculo();

  std::string arquivo_;
  std::string grupo_;
  std::optional<std::string> grupoMaiusculo_;
  // Level 0 is the whole text, level N the group cut out at level N.
  std::array<std::string, cNiveis> niveis_;
  bool floatIsIntString_ = false;
};

}  // namespace vero::documents
