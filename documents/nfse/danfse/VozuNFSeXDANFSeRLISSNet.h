#pragma once
// The DANFSe of the ISSnet system: three city-hall lines, the provider with
// dates, authenticity code and QR code, the note's identification, the
// construction data and a tribute grid in currency format.

#include "documents/nfse/danfse/VozuNFSeXDANFSeRL.h"

namespace vero::documents::nfse::danfse {

class TfrlXDANFSeRLISSnet : public TFormQuebra<TfrlXDANFSeRLISSnet> {
 public:
  TfrlXDANFSeRLISSnet();

  report::TRLBand *rlbCabecalho, *rlbPrestador, *rlbDadosNota, *rlbTomador, *rlbHeaderItens, *rlbHeaderItensDetalhado,
      *rlbItens, *rlbItensServico, *rbConstrucao, *rlbISSQN, *rbOutrasInformacoes, *RLBand1, *rlbCanhoto;
  report::TRLSubDetail* subItens;
  report::TRLImage *rliLogo, *rliPrestLogo;
  report::TRLQRCode* rlImgQrCode;
  report::TRLLabel *rlmPrefeitura1, *rlmPrefeitura2, *rlmPrefeitura3, *rllNumNF0, *rllSerie;
  report::TRLLabel *rllPrestNome, *rllPrestFantasia, *lblPrestCNPJ, *rllPrestCNPJ, *lblPrestIM,
      *rllPrestInscMunicipal, *rllPrestInscEstadual, *rllEmissao, *rllCompetencia, *rllCodVerificacao,
      *rllRespRetencao;
  report::TRLMemo *rllPrestEndereco, *rlmDescricao, *rlmServicoDescricao, *rlmDadosAdicionais;
  report::TRLLabel *rllNatOperacao, *rllNumeroRPS, *rllDataRPS, *rllLocalServico, *rllMunicipioIncidencia;
  report::TRLLabel *rllTomaNome, *lbIdentificacao, *rllTomaCNPJ, *rllTomaInscMunicipal, *rllTomaInscEstadual,
      *rllTomaEndereco, *rllTomaComplemento, *rllTomaMunicipio, *rllTomaUF, *rllTomaCEP, *rllTomaTelefone,
      *rllTomaEmail;
  report::TRLLabel *txtServicoQtde, *txtServicoUnitario, *txtServicoTotal;
  report::TRLLabel *lblConstrucao, *lblCodObra, *rllCodObra, *lblCodART, *rllCodART, *rllMsgTeste;
  report::TRLLabel *rllAtividade, *rllAliquota, *rllItemLista, *rllCodNBS, *rllCodCNAE, *rllValorServicos,
      *rllDescIncondicionado, *rllValorDeducoes, *rllBaseCalc, *rllValorISS, *rllISSRetido, *rllDescCondicionado,
      *rllValorPIS, *rllValorCOFINS, *rllValorINSS, *rllValorIR, *rllValorCSLL, *rllOutrasRetencoes,
      *rllValorIssRetido, *rllValorLiquido;
  report::TRLLabel *rllDataHoraImpressao, *rllSistema, *rllSite;
  report::TRLLabel *rllPrestNomeEnt, *rllTomadorNomeEnt, *rllNumNF0Ent;

 private:
  void RLNFSeBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void rlbCabecalhoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbPrestadorBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbDadosNotaBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbTomadorBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbItensBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbItensServicoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rbConstrucaoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbISSQNBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rbOutrasInformacoesBeforePrint(report::TRLBand& Sender, bool& PrintIt);

  void CriarCabecalho();
  void CriarPartes();
  void CriarItens();
  void CriarResumo();

  IVozuNFSeXProvider* fProvedor = nullptr;
};

}  // namespace vero::documents::nfse::danfse
