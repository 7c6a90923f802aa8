#pragma once
// The DANFE as a label: issuer and general data, the access key with its
// barcode and protocol, the recipient with the status message and the
// additional information, on one small page without items or totals.

#include <string>

#include "documents/nfe/danfe/VozuNFeDANFeRL.h"

namespace vero::documents::nfe::danfe {

// The parts of the compact DANFE texts the label prints.
// "rua, 12, compl, bairro, cidade/ UF": the number left out when it is "0".
std::string EnderecoDANFeCompacto(const std::string& AxLgr, const std::string& Anro, const std::string& AxCpl,
                                  const std::string& AxBairro, const std::string& AxMun, const std::string& AUF);
// The caption of the protocol for the status, or AAtual when the emission
// form or the status has none of its own.
std::string DescricaoProtocoloDANFe(const TNFe& ANFe, const std::string& AAtual);
// The recipient band's status message; empty: none shows.
std::string MensagemTipoEmissaoDANFe(const TNFe& ANFe, bool ACancelada);

class TfrlDANFeRLEtiqueta : public TfrlDANFeRL {
 public:
  TfrlDANFeRLEtiqueta();

  // Bands, in the order they print.
  report::TRLBand *rlb02_Emitente, *rlb01_Chave, *rlb04_Destinatario, *RLBand1, *rlb05c_Lin_Itens;

  report::TRLImage* rliLogo;
  report::TRLLabel *RLLabel17, *rllTipoEmissao, *rllEntradaSaida, *lblNumero, *rllEmissao;
  report::TRLMemo* rlmEmitente;
  report::TRLLabel *rllChave, *rllDescricao, *rllProtocolo;
  report::TRLBarcode* RLBarcode1;
  report::TRLLabel* rllMsgTipoEmissao;
  report::TRLMemo *rlmDestinatario, *rlmDadosAdicionais;

  void RLNFeBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void RLNFeDataRecord(report::TRLReport& Sender, int RecNo, bool& Eof);
  void RLb02_EmitenteBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb01_ChaveBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLb04_DestinatarioBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLBand1BeforePrint(report::TRLBand& Sender, bool& PrintIt);

 private:
  void PreencherDadosGerais();
  std::string fpNumero;
  report::TRLCanvas fMedida;
};

}  // namespace vero::documents::nfe::danfe
