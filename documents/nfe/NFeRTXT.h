#pragma once
// The NF-e TXT layout read into a note: a pipe-separated text, one record a
// line, whose fields are found by their name in the record's layout line of
// the text's version (never by a fixed position), so the four versions share
// one routine. The layout lines are data (NFeRTXTLeiaute.cpp); what each
// record puts into the note is a table per group of records
// (NFeRTXTIdentificacao.cpp, NFeRTXTItens.cpp, NFeRTXTImpostos.cpp,
// NFeRTXTTotais.cpp).

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/Variant.h"
#include "documents/nfe/VozuNFeClasses.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

// A field's kind (TTipoDelimitado) is the layout's kind letter: T, L, N,
// N64, D, DH, H, V. The record tables are rows of the shared description
// (CampoDelimitado): the field's name, its kind, its member and the layout
// versions that have it.

// A code member read through its converter (with or without the success
// flag, which is not looked at: an unknown code gives the converter's
// first value). No code holds blanks, so the padding some producers put
// behind a code is dropped rather than turning it into an unknown one.
template <auto M, auto DeTexto>
constexpr TMembroCampo<descricao::GrupoDe<M>> CodigoTXT() {
  using G = descricao::GrupoDe<M>;
  return {nullptr, [](G& g, const TVariant& v) {
            if constexpr (std::is_invocable_v<decltype(DeTexto), std::string_view>) {
              g.*M = DeTexto(vero::rtl::Trim(v.AsString()));
            } else {
              bool ok = false;
              g.*M = DeTexto(ok, vero::rtl::Trim(v.AsString()));
            }
          }};
}

class TNFeRTXT;

// One entry of a record table: the identifiers it reads (blank-separated,
// upper case) and what it takes from the current record into the note.
struct TRegistroTXT {
  std::string_view IDs;
  void (*Ler)(TNFeRTXT& leitor, TNFe& nfe);
};

// The record tables, tried one after the other for every record.
std::span<const TRegistroTXT> RegistrosIdentificacaoTXT();
std::span<const TRegistroTXT> RegistrosItensTXT();
std::span<const TRegistroTXT> RegistrosImpostosTXT();
std::span<const TRegistroTXT> RegistrosTotaisTXT();

// The layout lines of a version as the table holds them (identifier, then
// the field names, bar-separated), in order; empty for an unknown version.
std::vector<std::string_view> LinhasLeiauteTXT(std::string_view versao);

// The layout lines of a version ("1.10", "2.00", "3.10", "4.00"), each
// upper-cased and followed by LF CR; empty for any other version.
std::string CarregarLayoutTXT(std::string_view versao);

class TNFeRTXT {
 public:
  explicit TNFeRTXT(TNFe& nfe);
  TNFeRTXT(const TNFeRTXT&) = delete;
  TNFeRTXT& operator=(const TNFeRTXT&) = delete;

  TNFe& NFe() const { return nfe_; }
  vero::rtl::TStringList& ConteudoArquivo() { return conteudo_; }
  vero::rtl::TStringList& LayoutArquivoTXT() { return layout_; }
  const std::string& Registro() const { return registro_; }
  const std::string& ID() const { return id_; }

  // Loads the file's lines; false (and the content kept) when there is no
  // such file.
  bool CarregarArquivo(const std::string& arquivo);
  // Reads the content into the note; false when it is not a TXT note of a
  // known version (the note is then left alone). A field that does not
  // convert raises the field's error.
  bool LerTxt();
  // One record line, marked as LerTxt marks it.
  void LerRegistro(const std::string& linha);
  // The field of the current record, converted by its kind.
  TVariant LerCampo(TTipoDelimitado tipo, std::string_view nome) const;
  // The field's raw text in the current record.
  std::string ExtrairCampo(std::string_view nome) const;
  // The field's position (1 for the first after the identifier) in a
  // marked layout line; 0 when the line does not name it.
  static int PosicaoCampo(std::string_view nome, std::string_view linhaLeiaute);

  // The note's layout version as a number (1.1, 2.0, 3.1, 4.0).
  double Versao() const { return nfe_.infNFe.versao; }

  // Every field of the table that the version reads, into the group. A
  // text that the member cannot take as its number ends the reading with
  // the field and the record named.
  template <typename G>
  void LerCampos(G& grupo, Tabela<G> campos) const {
    for (const TDescricaoCampo<G>& c : campos)
      if (!c.Tag.empty() && c.Membro.Atribuir != nullptr && NaVersao(c, Versao())) {
        const TVariant valor = LerCampo(c.Delimitado, c.Tag);
        try {
          c.Membro.Atribuir(grupo, valor);
        } catch (const vero::rtl::EConvertError&) {
          FalhaNumero(c.Tag, valor.AsString());
        }
      }
  }

  // The last element of the collection the current record completes. When
  // there is none, the record came before the one that opens it (abertura)
  // and the reading ends naming both.
  template <typename L>
  auto& Ultimo(L& lista, std::string_view abertura) const {
    if (lista.Count() == 0) FalhaForaDeOrdem(abertura);
    return *lista.Last();
  }

  [[noreturn]] void FalhaForaDeOrdem(std::string_view abertura) const;
  [[noreturn]] void FalhaNumero(std::string_view campo, const std::string& texto) const;

 private:
  // The layout line of the current record: the first naming its identifier,
  // or, when the version has another line for it with exactly the record's
  // number of fields, that one.
  const std::string* LinhaDoRegistro() const;

  TNFe& nfe_;
  vero::rtl::TStringList conteudo_;
  vero::rtl::TStringList layout_;
  std::string registro_;
  std::string id_;
  const std::string* linhaLeiaute_ = nullptr;
};

}  // namespace vero::documents::nfe
