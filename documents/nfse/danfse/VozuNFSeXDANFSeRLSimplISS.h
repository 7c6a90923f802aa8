/*
 * Lays out one printed NFS-e as a report form whose bands, labels, memos and images are held as
 * pointers on the form. Four build methods cover the header, the parties, the items and the
 * summary. The print handlers then run before the report or a band goes out, and each receives
 * PrintIt by reference, so it can hold back what it was called for. Builders and handlers share
 * the control pointers, so a control has to be created before a handler touches it.
 */
#pragma once
// The DANFSe of the SimplISS system: the portrait layout with a header of
// its own, the description in the column header, a values grid and the
// service classification in one summary band.

#include "documents/nfse/danfse/VozuNFSeXDANFSeRL.h"

namespace vero::documents::nfse::danfse {

// The class passes itself to TFormQuebra as template argument, so the base knows the concrete form
// type at compile time.
class TfrlXDANFSeRLSimplISS : public TFormQuebra<TfrlXDANFSeRLSimplISS> {
 public:
  TfrlXDANFSeRLSimplISS();

  // None of these pointers has an initialiser here, so each must be assigned before its first use.
  report::TRLBand *rlbCabecalho, *rlbPrestador, *rlbTomador, *rlbHeaderItens, *rlbHeaderItensDetalhado, *rlbItens,
      *rlbItensServico, *rlbISSQN, *rbOutrasInformacoes, *rlbCanhoto;
  report::TRLSubDetail* subItens;
  report::TRLImage *rliLogo, *rliPrestLogo;
  report::TRLMemo *rlmPrefeitura, *rllPrestEndereco, *rlmDescricao, *rlmServicoDescricao, *rlmCodServico,
      *rlmDadosAdicionais;
  report::TRLLabel *rllNumNF0, *rllNFSeSerie, *rllEmissao, *rllCodVerificacao, *rllCompetencia, *rllNumeroRps,
      *rllSerieRps, *rllNumNFSeSubstituida, *rllMunicipioPrestacaoServico;
  report::TRLLabel *rllPrestNome, *rllPrestFantasia, *rllPrestCNPJ, *rllPrestInscMunicipal, *rllPrestInscEstadual,
      *rllPrestMunicipio, *rllPrestUF, *rllPrestComplemento, *rllPrestFone, *rllPrestEmail;
  report::TRLLabel *rllTomaNome, *lbIdentificacao, *rllTomaCNPJ, *rllTomaInscMunicipal, *rllTomaInscEstadual,
      *rllTomaEndereco, *rllTomaComplemento, *rllTomaMunicipio, *rllTomaUF, *rllTomaTelefone, *rllTomaEmail;
  report::TRLLabel *txtServicoQtde, *txtServicoUnitario, *txtServicoTotal, *txtServicoTributavel;
  report::TRLLabel* rllMsgTeste;
  report::TRLLabel *rllValorTributavel, *rllValorNaoTributavel, *rllValorBruto, *rllValorDeducoes,
      *rllDescIncondicionado, *rllDescCondicionado, *rllBaseCalc, *rllAliquota, *rllValorISS, *rllValorPIS,
      *rllValorCOFINS, *rllValorINSS, *rllValorIR, *rllValorCSLL, *rllOutrasRetencoes, *rllValorLiquido;
  report::TRLLabel *RLLabel16, *rllRecolhimento, *rllRegimeEspecial, *rllIncentivador, *rllOpcaoSimples, *rllCNAE,
      *lblNatOperacao, *rllNatOperacao, *rllDataGeracao, *rllDataHoraImpressao, *rllSistema;
  report::TRLLabel *lblConstrucao, *lblCodObra, *rllCodObra, *lblCodART, *rllCodART;
  report::TRLDraw* rliConstrucao;
  report::TRLLabel *rllPrestNomeEnt, *rllNumNF0Ent, *rllCodVerificacao2;

 private:
  // Seven bands have a handler below; rlbHeaderItensDetalhado, rlbItens and rlbCanhoto have none
  // declared.
  void RLNFSeBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void rlbCabecalhoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbPrestadorBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbTomadorBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbHeaderItensBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbItensServicoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbISSQNBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rbOutrasInformacoesBeforePrint(report::TRLBand& Sender, bool& PrintIt);

  // The bands come from these methods, so a control added to the class needs its creation in the
  // matching one.
  void CriarCabecalho();
  void CriarPartes();
  void CriarItens();
  void CriarResumo();
};

}  // namespace vero::documents::nfse::danfse
