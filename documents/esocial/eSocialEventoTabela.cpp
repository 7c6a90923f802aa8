/*
 * Writes and reads the parts that table events have in common, leaving each event's own groups to
 * its virtual methods. Generation passes a body to GerarEvento, which puts the root and Id around
 * it. From an INI, the model is filled first, then generated, then signed and validated through
 * SetXML. ModoLancamento steers both directions: an exclusion carries only the identification, and
 * a new validity belongs to an alteration.
 */
#include "documents/esocial/eSocialEventoTabela.h"

#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::esocial {

bool TeSocialEventoTabela::GerarTabela() {
  const TQuadroTabela q = Quadro();
  const auto corpo = [this, &q] {
    TGruposeSocial grupos(*this);
    grupos.GerarIdeEvento(ideEvento);
    grupos.GerarIdeEmpregador(ideEmpregador);
    TGerador& g = Gerador();
    g.GerarGrupo(q.Informacao);
    grupos.GerarAberturaOperacao(ModoLancamento);
    GerarIdentificacao(grupos);
    if (ModoLancamento != tpModoLancamento::mlExclusao) {
      GerarDados(grupos);
      const TIdePeriodo* nova = NovaValidadeExistente();
      // With NovaValidadeExigeInicio set, a new validity without a start month is left out. This
      // matters after INI reading, which creates the object on every alteration even when its keys
      // are absent.
      if (ModoLancamento == tpModoLancamento::mlAlteracao && nova != nullptr &&
          (!q.NovaValidadeExigeInicio || !nova->iniValid.empty()))
        grupos.GerarIdePeriodo(*nova, "novaValidade");
    }
    grupos.GerarFechamentoOperacao(ModoLancamento);
    g.GerarGrupo("/" + std::string(q.Informacao));
  };
  return GerarEvento(q.Raiz, ideEmpregador.nrInsc, corpo, q.PrefixoId);
}

bool TeSocialEventoTabela::LerArqIni(const std::string& AIniString) {
  vero::rtl::TMemIniFile ini;
  vero::foundation::CarregarIniTextoOuArquivo(AIniString, ini);
  LerIni(ini);
  GerarXML();
  SetXML(std::string(XML()));
  return true;
}

void TeSocialEventoTabela::LerCabecalhoXML(TLeitor& L, int ANivel) {
  if (!L.LerGrupo(ANivel, "ideEvento").empty()) LerCampos(L, ideEvento, grupos::kIdeEvento);
  if (!L.LerGrupo(ANivel, "ideEmpregador").empty()) {
    // The row table describes TInscricao, so the employer is passed through a reference to that
    // base part.
    TInscricao& inscricao = ideEmpregador;
    LerCampos(L, inscricao, grupos::kIdeEmpregador);
  }
}

void TeSocialEventoTabela::LerIni(const vero::rtl::TCustomIniFile& AIni) {
  const std::string raiz(Quadro().Raiz);
  // Missing keys are filled in later: an empty Id makes generation build one, and a Sequencial of
  // 0 makes it draw a number.
  Id = AIni.ReadString(raiz, "Id", "");
  Sequencial = AIni.ReadInteger(raiz, "Sequencial", 0);
  bool ok = false;
  // The operation must be known before the data sections, because it decides whether they are read
  // at all. A missing key means inclusion.
  ModoLancamento = StrToModoLancamento(ok, AIni.ReadString(raiz, "ModoLancamento", "inclusao"));
  LerCamposIni(AIni, "ideEvento", ideEvento, kIdeEventoIni);
  TInscricao& inscricao = ideEmpregador;
  LerCamposIni(AIni, "ideEmpregador", inscricao, kIdeEmpregadorIni);
  LerIdentificacaoIni(AIni);
  if (ModoLancamento != tpModoLancamento::mlExclusao) {
    LerDadosIni(AIni);
    // After an alteration the new validity exists even without its keys.
    if (ModoLancamento == tpModoLancamento::mlAlteracao)
      LerCamposIni(AIni, "novaValidade", NovaValidadeCriada(), kIdePeriodoIni);
  }
}

}  // namespace vero::documents::esocial
