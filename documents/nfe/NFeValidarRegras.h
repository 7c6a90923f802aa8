#pragma once
// The business-rule check of one NF-e or NFC-e before it is sent: each rule
// that fails adds one rejection text, numbered as the tax authority numbers
// its rejections. The document is only read; a failed rule never stops the
// run, so one pass reports everything at once.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "documents/nfe/VozuNFeClasses.h"

namespace vero::documents::nfe {

class TNFeValidarRegras {
 public:
  explicit TNFeValidarRegras(TNFe& ANFe) : NFe(&ANFe) {}

  // Trace of the run, one timed line per step.
  std::string Log;
  // The reference current time of the run.
  TDateTime DataHoraProcessamento = 0;
  // Not owned.
  TNFe* NFe;
  // Environment of the web services.
  TVozuTipoAmbiente Ambiente = TVozuTipoAmbiente::taProducao;
  // Emission type of the configuration as its code 1 to 9.
  int FormaEmissaoCodigo = 0;
  // IBGE code of the State whose web services are configured.
  int UFCodigo = 0;
  // The rejections, each followed by a line break.
  std::string Erros;

  // Runs every rule against the reference time; true when none failed.
  // An unknown State abbreviation of the issuer (or of a filled place)
  // raises the integer conversion's EConvertError and ends the run.
  bool Validar(TDateTime ADataHoraProcessamento);
  void GravaLog(std::string_view AString);
  void AdicionaErro(std::string_view AErro);

 private:
  // The document-level tables (NFeValidarRegras.cpp).
  void ValidarDocumento();
  // Items, recomputed totals and payments (NFeValidarRegrasItens.cpp).
  void ValidarItensTotaisPagamentos();
};

namespace ValidarRegrasDetalhe {

// One rule of a table: the trace is always written (unless Aplica says the
// rule does not apply at all), the message only when Rejeita holds.
template <typename... Args>
struct TRegra {
  int Numero;
  bool (*Rejeita)(const TNFeValidarRegras&, Args...);
  std::string_view Trace;
  std::string_view Mensagem;
  // Empty: the rule always applies.
  bool (*Aplica)(const TNFeValidarRegras&, Args...) = nullptr;
};

// The State's IBGE code; an abbreviation without one raises the integer
// conversion's EConvertError, which ends the run.
int CodigoDaUF(std::string_view AUF);

inline const TNFe& D(const TNFeValidarRegras& v) { return *v.NFe; }

// The value is one of the codes.
template <typename E>
bool Em(E valor, std::initializer_list<E> codigos) {
  for (E c : codigos)
    if (valor == c) return true;
  return false;
}

// Empty once trimmed.
bool Vazio(std::string_view s);

// Above zero by more than the rules' tolerance of 0.001.
bool AcimaDeZero(Currency c);

// Runs the rules of a table in order. The trace suffix follows each trace,
// the message suffix each message (item rules end both with the item number).
template <typename... Args, std::size_t N>
void Aplicar(TNFeValidarRegras& v, const TRegra<Args...> (&regras)[N], std::string_view sufixoTrace,
             std::string_view sufixoMensagem, std::type_identity_t<Args>... args) {
  for (const auto& r : regras) {
    if (r.Aplica && !r.Aplica(v, args...)) continue;
    v.GravaLog(std::string(r.Trace) + std::string(sufixoTrace));
    if (r.Rejeita(v, args...)) v.AdicionaErro(std::string(r.Mensagem) + std::string(sufixoMensagem));
  }
}

}  // namespace ValidarRegrasDetalhe

}  // namespace vero::documents::nfe
