/*
 * Writes a change of a worker's personal data as XML and fills the event from INI text. GerarDados
 * puts out the worker's identification and then the change: its date followed by the new data,
 * between an opening and a closing that must use the same mode. The INI reader keeps the two apart
 * as well, the CPF going to ideTrabalhador and the rest to trabalhador.
 */
#include "documents/esocial/vkesS2205.h"

#include <cstdlib>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/DescricaoCampoTexto.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialGruposCamposTrabalhador.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::esocial::s2205 {

using namespace grupos;

namespace {

using EV = TEvtAltCadastral;
// Its rows belong to the event itself, so *this is passed as the group when writing and reading.
inline constexpr TDescricaoCampo<EV> kAlteracao[] = {
    ComIni(Linha<EV>("dtAlteracao", F::fcData, 10, 10, M, Data<&EV::dtAlteracao>()), TTipoIni::Data, "0"),
};

inline constexpr TDescricaoCampo<TideTrabalhador> kIdeTrabalhadorIni[] = {
    CampoIni<TideTrabalhador>("cpfTrab", TTipoIni::Texto, Membro<&TideTrabalhador::cpfTrab>()),
};

// The words true or false in any case, or a number (zero is false);
// anything else keeps the flag.
void LerBooleanoIni(const std::string &ATexto, bool &AValor) {
  const std::string t = vero::rtl::Trim(ATexto);
  if (t.empty()) return;
  const std::string m = vero::rtl::LowerCase(t);
  if (m == "true") {
    AValor = true;
    return;
  }
  if (m == "false") {
    AValor = false;
    return;
  }
  char *fim = nullptr;
  const long long n = std::strtoll(t.c_str(), &fim, 10);
  // strtoll must have used up the whole text: "2" sets true and "0" false, while "1x" stops at the
  // x and "abc" at its first letter, so both keep the flag.
  if (fim != nullptr && *fim == '\0') AValor = n != 0;
}

}  // namespace

void TEvtAltCadastral::GerarDados(TGruposeSocial &AGrupos) {
  AGrupos.GerarIdeTrabalhador(ideTrabalhador);
  GerarAlteracao(AGrupos);
}

void TEvtAltCadastral::GerarAlteracao(TGruposeSocial &AGrupos) {
  AGrupos.GerarAberturaOperacao(tpModoLancamento::mlAlteracao);
  GerarCampos(AGrupos.Gerador(), *this, kAlteracao);
  AGrupos.GerarTrabalhador(trabalhador, "dadosTrabalhador", 1);
  AGrupos.GerarFechamentoOperacao(tpModoLancamento::mlAlteracao);
}

void TEvtAltCadastral::LerDadosIni(const vero::rtl::TCustomIniFile &AIni) {
  TTrabalhador &t = trabalhador;
  LerCamposIni(AIni, "idetrabalhador", ideTrabalhador, kIdeTrabalhadorIni);
  LerCamposIni(AIni, "alteracao", *this, kAlteracao);

  // The section has no cpfTrab: ideTrabalhador gives it.
  LerCamposIni(AIni, "dadostrabalhador", t, Trecho(kTrabalhador, "nisTrab", "paisNac"));
  LerBooleanoIni(AIni.ReadString("dadostrabalhador", "ExtrangeiroSN", ""), t.ExtrangeiroSN);
  LerNascimentoDocumentosIni(AIni, t);
  // Read without a test, unlike the admission, which skips this section when condIng is missing or
  // "0".
  LerCamposIni(AIni, "trabImig", t.trabImig, kTrabImig);
  LerSecaoOpcionalIni(AIni, "trabEstrangeiro", t.trabEstrangeiro, kTrabEstrangeiro);
  LerSecaoOpcionalIni(AIni, "infoDeficiencia", t.infoDeficiencia, kInfoDeficiencia);
  LerDependentesIni(AIni, t.dependente);
  LerSecaoOpcionalIni(AIni, "aposentadoria", t.aposentadoria, kAposentadoria);
  LerSecaoOpcionalIni(AIni, "contato", t.contato, kContato);
}

}  // namespace vero::documents::esocial::s2205
