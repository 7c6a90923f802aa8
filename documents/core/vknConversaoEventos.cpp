// Event types, the registry of the families' event-code readers and the
// schemas of distributed documents.

#include <string>
#include <vector>

#include "documents/core/ConversaoEnumerado.h"
#include "documents/core/LeitoresTpEventoDFe.h"
#include "documents/core/vknConversao.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::vknConversao {

namespace {

using TE = TvknTpEvento;

// The events whose code no folder is named after.
constexpr TE kSemNomeCurto[] = {TE::teComprEntrega,           TE::teCancComprEntrega,
                                TE::teInclusaoDFe,            TE::teAutorizadoSubstituicao,
                                TE::teAutorizadoAjuste,       TE::teLiberacaoPrazoCancelado,
                                TE::tePagamentoOperacao,      TE::teConfirmaServMDFe,
                                TE::teAlteracaoPagtoServMDFe, TE::teInsucessoEntregaNFe,
                                TE::teCancInsucessoEntregaNFe};

struct TEntrada {
  std::string Familia;  // upper case
  TStrToTpEventoDFe Leitor;
};

// Letters a to z raised; anything else unchanged.
std::string NomeFamilia(std::string_view familia) { return vero::rtl::UpperCase(familia); }

void Registrar(std::vector<TEntrada>& lista, TStrToTpEventoDFe leitor, std::string_view familia) {
  std::string nome = NomeFamilia(familia);
  for (const auto& e : lista)
    if (e.Familia == nome) return;
  lista.push_back({std::move(nome), leitor});
}

// Filled with the library's own families on first use; written only while
// the program starts, read without a lock afterwards.
std::vector<TEntrada>& Registro() {
  static std::vector<TEntrada> lista = [] {
    std::vector<TEntrada> l;
    for (const auto& f : LeitoresTpEventoDFe()) Registrar(l, f.Leitor, f.Familia);
    return l;
  }();
  return lista;
}

}  // namespace

std::string TpEventoToStr(TvknTpEvento valor) { return core::TipoEventoToStr(valor); }

std::string TpEventoToDescStr(TvknTpEvento valor) {
  for (TE sem : kSemNomeCurto)
    if (sem == valor) return "";
  return core::TipoEventoToDescricao(valor);
}

void RegisterStrToTpEventoDFe(TStrToTpEventoDFe leitor, std::string_view familia) {
  Registrar(Registro(), leitor, familia);
}

TvknTpEvento StrToTpEventoDFe(bool& ok, std::string_view codigo, std::string_view familia) {
  TvknTpEvento r = TE::teNaoMapeado;
  ok = false;
  const std::string nome = NomeFamilia(familia);
  for (const auto& e : Registro())
    if (e.Familia == nome) r = e.Leitor(ok, codigo);
  return r;
}

core::TSchemaDFe StrToSchemaDFe(std::string_view schema) {
  std::string nome(schema.substr(0, schema.find('_')));
  if (nome.compare(0, 3, "sch") != 0) nome.insert(0, "sch");
  constexpr auto ultimo = Ordinal(core::TSchemaDFe::schprocCTeSimp);
  for (std::size_t i = 0; i <= ultimo; ++i) {
    const auto valor = static_cast<core::TSchemaDFe>(i);
    if (vero::rtl::SameText(core::SchemaDFeNome(valor), nome)) return valor;
  }
  throw vero::rtl::Exception(vero::rtl::Format("\"%s\" não é um valor TSchemaDFe válido.", {nome}));
}

}  // namespace vero::documents::vknConversao
