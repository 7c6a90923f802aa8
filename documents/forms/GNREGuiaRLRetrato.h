#pragma once
// The portrait GNRE guide: one A4 page carrying the guide three times
// (bank, taxpayer, taxpayer and inspection), each copy with the emitter,
// recipient, amounts, typeable line, barcode and the PIX QR code.

#include <array>
#include <string>

#include "documents/forms/GNREGuiaRL.h"
#include "documents/report/RLControls.h"

namespace vero::documents::forms {

// The labels of one copy; the second and third carry the first's names
// with 2 or 3 appended.
struct TViaGuiaRL {
  report::TRLMemo* rlmMarcaDagua = nullptr;
  report::TRLLabel *UFFavorecida = nullptr, *CodReceita = nullptr, *RazaoSocialEmitente = nullptr,
                   *DocEmitente = nullptr, *EnderecoEmitente = nullptr, *MunicipioEmitente = nullptr,
                   *UFEmitente = nullptr, *CEPEmitente = nullptr, *TelefoneEmitente = nullptr,
                   *DocDestinatario = nullptr, *MunicipioDestinatario = nullptr, *Convenio = nullptr,
                   *Produto = nullptr, *DataLimitePagamento = nullptr, *RepresentacaoNumerica = nullptr,
                   *NumeroControle = nullptr, *DataVencimento = nullptr, *NumDocOrigem = nullptr,
                   *PerMesAnoRef = nullptr, *Parcela = nullptr, *ValorPrincipal = nullptr,
                   *AtualizacaoMonetaria = nullptr, *Juros = nullptr, *Multa = nullptr, *TotalRecolher = nullptr,
                   *lblMsgPIX = nullptr;
  report::TRLMemo* InfoComplementares = nullptr;
  report::TRLBarcode* CodigoBarras = nullptr;
  report::TRLQRCode* imgQrCodePIX = nullptr;
  report::TRLDraw* pnlMsgPIX = nullptr;
};

class TfrlGuiaRLRetrato : public TfrlGuiaRL {
 public:
  TfrlGuiaRLRetrato();

  report::TRLSubDetail* subItens;
  report::TRLBand* RLBand1;
  std::array<TViaGuiaRL, 3> Vias;

 protected:
  void RLGNReDataRecord(report::TRLReport& Sender, int RecNo, bool& Eof);
  void subItensDataRecord(report::TRLSubDetail& Sender, int RecNo, bool& Eof);
  void RLBand1BeforePrint(report::TRLBand& Sender, bool& PrintIt);

 private:
  int FNumItem = 0;
};

// The layout's period text and month-year ("Mensal-05/2024").
std::string PeriodoReferenciaGuia(const std::string& APeriodo, const std::string& AMesAno);
// ddmmaaaa as dd/mm/aaaa; a text with "/" unchanged.
std::string DataGuia(const std::string& AData);
// CPF, CNPJ or state registration by kind, or by length for kind 0.
std::string DocumentoEmitenteGuia(int AKind, const std::string& ADoc);

}  // namespace vero::documents::forms
