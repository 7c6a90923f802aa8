/*
 * Declares a report form whose members are mostly pointers to its own controls. The constructor
 * assigns them through the Criar methods, and the BeforePrint handlers write the current note's
 * values through them. The class holds no copy of the note, so what the labels show is whatever
 * the last print put there.
 */
#pragma once
// The general A4 portrait DANFSe, for every provider without a layout of
// its own: header with the city hall and the note's numbers, provider and
// taker, the description or the item table, service codes, the value and
// ISSQN summary, other information with the QR code, footer and stub.

#include <string>

#include "documents/nfse/danfse/VozuNFSeXDANFSeRL.h"

namespace vero::documents::nfse::danfse {

// The class passes itself as the template argument so that the base can work with handlers that
// are members of this exact type.
class TfrlXDANFSeRLRetrato : public TFormQuebra<TfrlXDANFSeRLRetrato> {
 public:
  TfrlXDANFSeRLRetrato();

  // These raw pointers refer to controls added to the report and its bands. This class never
  // deletes them, and they must not be used before the constructor has assigned them.
  report::TRLBand *rlbCabecalho, *rlbPrestador, *rlbTomador, *rlbHeaderItens, *rlbHeaderItensDetalhado, *rlbItens,
      *rlbItensServico, *rbCodServico, *rlbISSQN, *rbOutrasInformacoes, *RLBand1, *rlbCanhoto;
  report::TRLSubDetail* subItens;
  report::TRLImage *rliLogo, *rliPrestLogo;
  report::TRLMemo *rlmPrefeitura, *rllPrestEndereco, *rlmDescricao, *rlmServicoDescricao, *rlmCodServico,
      *rllNatOperacao, *rlmDadosAdicionais;
  report::TRLLabel *rllNumNF0, *rllEmissao, *rllNumNFSeSubstituida, *rllCompetencia, *rllNumeroRps,
      *rllMunicipioPrestacaoServico, *lblMunicipioPrestacaoServico, *rllCodigoChave, *rllCodVerificacao;
  report::TRLLabel *rllPrestNome, *rllPrestCNPJ, *rllPrestInscMunicipal, *rllPrestInscEstadual;
  report::TRLLabel *rllTomaNome, *lbIdentificacao, *rllTomaCNPJ, *rllTomaInscMunicipal, *rllTomaInscEstadual,
      *rllTomaEndereco, *rllTomaComplemento, *rllTomaMunicipio, *rllTomaUF, *rllTomaTelefone, *rllTomaEmail;
  report::TRLLabel *txtServicoUnitario, *txtServicoQtde, *txtServicoTotal, *txtBaseCalculo, *txtISS;
  report::TRLLabel* rllMsgTeste;
  report::TRLLabel *lblNatOperacao, *rllRegimeEspecial, *lblRegimeEspecial, *rllOpcaoSN, *rllOpcaoSimples,
      *rllIncentivador;
  report::TRLLabel *lblConstrucao, *lblCodObra, *rllCodObra, *lblCodART, *rllCodART;
  report::TRLLabel *rllValorPIS, *rllValorCOFINS, *rllValorIR, *rllValorINSS, *rllValorCSLL;
  report::TRLLabel *rllValorServicos1, *rllDescIncondicionado1, *rllDescCondicionado, *rllRetencoesFederais,
      *rllOutrasRetencoes, *rllValorIssRetido, *rllValorLiquido;
  report::TRLLabel *rllValorServicos2, *rllValorDeducoes, *rllDescIncondicionado2, *rllBaseCalc, *rllAliquota,
      *rllISSReter, *rllValorISS, *rllValorTotal;
  report::TRLLabel *rllDataHoraImpressao, *rllSistema;
  // Stub labels, created by CriarCanhoto but filled by rlbPrestadorBeforePrint.
  report::TRLLabel *rllPrestNomeEnt, *rllTomadorNomeEnt, *rllNumNF0Ent;

 private:
  // Handlers leave PrintIt untouched; bands are shown or hidden through their Visible property
  // instead.
  void RLNFSeBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void rlbCabecalhoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbPrestadorBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbTomadorBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbItensBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbItensServicoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rbCodServicoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbISSQNBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rbOutrasInformacoesBeforePrint(report::TRLBand& Sender, bool& PrintIt);

  // Called once each, from the constructor. A second call would add the same bands again.
  void CriarCabecalho();
  void CriarPartes();
  void CriarItens();
  void CriarResumo();
  void CriarCanhoto();
};

}  // namespace vero::documents::nfse::danfse
