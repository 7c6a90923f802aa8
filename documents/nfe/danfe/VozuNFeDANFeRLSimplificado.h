#pragma once
// The simplified DANFE: a narrow page with the access key, its barcode and
// protocol, the issuer, the general data, the recipient with the status
// messages, the items, totals, invoice and instalments, the approximate
// taxes and the additional information. With the printer's Etiqueta
// setting on it prints the compact label: no items, invoice, instalments
// or taxes, and the total in one line.

#include <map>
#include <string>

#include "documents/nfe/danfe/VozuNFeDANFeRL.h"

namespace vero::documents::nfe::danfe {

class TfrlDANFeRLSimplificado : public TfrlDANFeRL {
 public:
  TfrlDANFeRLSimplificado();

  report::TRLBand *rlb01_Chave, *rlb02_Emitente, *rlb03_DadosGerais, *rlb04_Destinatario, *rlb05a_Cab_Itens,
      *rlb05b_Desc_Itens, *rlb05b_Desc_Itens_Cont, *rlb06a_Totais, *rlbFaturaReal, *rlbFatura, *rlb06b_Tributos,
      *rlb06a_Totais_Etiqueta, *RLBand1, *rlb05c_Lin_Itens;
  report::TRLSubDetail* subItens;

  report::TRLLabel *RLLabel17, *rllChave, *rllDescricao, *rllProtocolo;
  report::TRLBarcode* RLBarcode1;
  report::TRLImage* rliLogo;
  report::TRLMemo* rlmEmitente;
  report::TRLLabel *rllTipoEmissao, *rllEntradaSaida, *lblNumero, *rllEmissao;
  report::TRLLabel* rllMsgTipoEmissao;
  report::TRLMemo* rlmDestinatario;
  report::TRLLabel *RLLabel4, *rlCST;
  report::TRLMemo *rlmProdutoItem, *rlmProdutoCodigo, *rlmProdutoDescricao, *rlmProdutoCFOP, *rlmProdutoCST,
      *rlmProdutoQTDE, *rlmProdutoUnidade, *rlmProdutoValor, *rlmProdutoTotal;
  report::TRLMemo *rlmPagDesc, *rlmPagValor;
  report::TRLLabel *RLLabelPag, *RLLabelNUmero, *RLLabelValor, *RLLabelDesconto, *RLLabelLIQ, *RlbDadoPagamento,
      *RlbDadoNumero, *RlbDadoValorOriginal, *RlbDadoValorDesconto, *RlbDadoValorLiquido;
  report::TRLLabel *rllTributos, *rllValorTotalNotaFiscal;
  report::TRLMemo* rlmDadosAdicionais;

  void RLNFeBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void RLNFeDataRecord(report::TRLReport& Sender, int RecNo, bool& Eof);
  void rlb01_ChaveBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLb02_EmitenteBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLb03_DadosGeraisBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLb04_DestinatarioBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void subItensDataRecord(report::TRLSubDetail& Sender, int RecNo, bool& Eof);
  void rlb05b_Desc_ItensBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLb06a_TotaisBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLb06b_TributosBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb06a_Totais_EtiquetaBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLBand1BeforePrint(report::TRLBand& Sender, bool& PrintIt);

  // The instalment grid's labels by composed name; nullptr when absent.
  report::TRLLabel* Rotulo(const std::string& ANome) const;

  // The page: 340 x 1890 form pixels.
  static constexpr double kLarguraPagina = 340, kAlturaPagina = 1890;

 protected:
  void ConfigurarFormulario();
  void PreencherFatura();
  void PreencherDuplicatas();

  int fpIndiceItem = 0;

 private:
  report::TRLLabel& Texto(report::TRLBand& ABand, const std::string& ANome, const std::string& ACaption, double ALeft,
                          double ATop, double AWidth, double AHeight, double APx, bool ABold);
  report::TRLMemo& Memo(report::TRLBand& ABand, const std::string& ANome, double ALeft, double ATop, double AWidth,
                        double AHeight);
  std::string TextoNumero() const;
  // "rua, 12, compl, bairro, cidade/ UF".
  static std::string Endereco(const std::string& AxLgr, const std::string& Anro, const std::string& AxCpl,
                              const std::string& AxBairro, const std::string& AxMun, const std::string& AUF);

  std::map<std::string, report::TRLLabel*> fRotulos;
};

}  // namespace vero::documents::nfe::danfe
