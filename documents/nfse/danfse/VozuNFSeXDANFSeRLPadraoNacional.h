#pragma once
// The DANFSe of the national NFS-e standard: numbered bands from the logos
// and the identification with the access key and QR code to the issuer,
// taker, recipient, intermediary, service, municipal, federal and IBS/CBS
// taxation, totals, complementary information and the receipt stub.

#include <string>

#include "documents/nfse/danfse/VozuNFSeXDANFSeRL.h"

namespace vero::documents::nfse::danfse {

class TfrlXDANFSeRLPadraoNacional : public TFormQuebra<TfrlXDANFSeRLPadraoNacional> {
 public:
  TfrlXDANFSeRLPadraoNacional();

  report::TRLBand *rlbBanda01_Logos, *rlbBanda02_Ide_NFSe, *rlbBanda03_Emitente, *rlbBanda04_Tomador,
      *rlbBanda05_Destinatario, *rlbBanda06_Intermediario, *rlbBanda07_ServicoPrestado, *rlbBanda08_ItensDetalhado,
      *rlbBanda08_ItensServico, *rlbBanda10_TributacaoMunicipal, *rlbBanda11_TributacaoFederal,
      *rlbBanda12_TributacaoFederalIBSCBS, *rlbBanda13_ValorTotaNFSe, *rlbBanda14_InformacoesComplementares,
      *rlbBanda16_Sistema, *rlbCanhoto;
  report::TRLSubDetail* rlbBanda09_SubItens;
  report::TRLImage* rliLogoNFSe;
  report::TRLLabel *rlbHomologacao, *rllDestinatarioNaoIdentificado, *rllIntermediarioNaoIdentificado, *rllMsgTeste;
  report::TRLMemo *rlmPrefeitura, *rlmCodTribNac, *rlmDescServico, *rlmDadosAdicionais, *rlmServicoDescricao;
  report::TRLLabel *rllDataHoraImpressao, *rllSistema, *rllNumNFSe, *rllNumChave;

 private:
  // One caption over one value; the value's label is named.
  struct TCampo {
    report::TRLLabel* Legenda;
    report::TRLLabel* Valor;
  };
  TCampo Campo(report::TRLBand& ABand, const std::string& ANome, const std::string& ALegenda, double ALeft,
               double ATop, double AWidth);
  void Definir(const std::string& ANome, const std::string& AValor);

  void RLNFSeBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void Banda01(report::TRLBand& Sender, bool& PrintIt);
  void Banda02(report::TRLBand& Sender, bool& PrintIt);
  void Banda03(report::TRLBand& Sender, bool& PrintIt);
  void Banda04(report::TRLBand& Sender, bool& PrintIt);
  void Banda05(report::TRLBand& Sender, bool& PrintIt);
  void Banda06(report::TRLBand& Sender, bool& PrintIt);
  void Banda07(report::TRLBand& Sender, bool& PrintIt);
  void Banda08Item(report::TRLBand& Sender, bool& PrintIt);
  void Banda10(report::TRLBand& Sender, bool& PrintIt);
  void Banda11(report::TRLBand& Sender, bool& PrintIt);
  void Banda12(report::TRLBand& Sender, bool& PrintIt);
  void Banda13(report::TRLBand& Sender, bool& PrintIt);
  void Banda14(report::TRLBand& Sender, bool& PrintIt);
  void BandaCanhoto(report::TRLBand& Sender, bool& PrintIt);

  // The party bands: 03 issuer, 04 taker, 05 recipient, 06 intermediary.
  void CriarParte(report::TRLBand& ABand, const std::string& APrefixo, double ATopo);
  void CriarBandas();

  // The value labels by name.
  std::vector<std::pair<std::string, report::TRLLabel*>> fValores;
  std::vector<report::TRLLabel*> fLegendasDest, fLegendasInter;
  report::TRLLabel *txtServicoUnitario, *txtServicoQtde, *txtServicoTotal, *txtBaseCalculo, *txtISS;
};

}  // namespace vero::documents::nfse::danfse
