/*
 * Declares a report whose layout is held as pointers to bands, labels and memos, and whose content
 * is filled in by handlers while it prints. Private Criar methods cover the layout section by
 * section, with Rotulo, Valor and Bordas as shared helpers for captions, value rows and frames.
 * The handlers hand their answers back through reference parameters: Eof ends a run of rows,
 * PrintIt keeps or drops a control, Text replaces a label's wording. Row counters, border lines
 * and the reference to the printer are state of the form, shared between those steps.
 */
#pragma once
// The A4 form of the DANFC-e: a receipt stub on page 1, the framed issuer
// block, one row per item, totals, payments, approximate taxes, the
// contributor and fiscal message areas, the consumer and the QR code.
// Everything it prints comes from its printer and the printer's note; one
// form lives for one print.

#include <map>
#include <string>

#include "documents/nfe/VozuNFeClasses.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::nfe::danfe {

// A forward declaration is enough because this header holds the printer only by reference. Code
// that calls into it needs the full class definition.
class TVozuNFeDANFCeFortesA4;

class TfrmVozuDANFCeFortesFrA4 : public report::TRLReport {
 public:
  // Takes a reference, so a form can't be made without a printer. The same printer is kept in
  // fpDANFCe, which means it has to outlive the form. The explicit keyword stops a printer from
  // turning into a form by silent conversion.
  explicit TfrmVozuDANFCeFortesFrA4(TVozuNFeDANFCeFortesA4& AOwner);

  std::string Caption = "frmVozuDANFCeFortesFrA4";
  // Held by value, so it is created and destroyed with the form. Whatever uses this filter must be
  // done with it before the form goes out of scope.
  report::TRLPDFFilter RLPDFFilter1;
  // This flag and fpResumido start false and are public, so outside code can set them once the
  // form exists. A value set that late can't affect anything the constructor has already done.
  bool fpGerarPDF = false;
  bool fpResumido = false;

  // Bands, in the order they print.
  report::TRLBand *rlbReciboHeader, *rlbDivisaoRecibo, *RLBand1, *RLBand2, *RLBand3, *RLBand4, *RLBand5, *RLBand12,
      *RLBand13, *RLBand17, *RLBand14, *RLBand6, *RLBand7, *RLBand8, *RLBand9, *RLBand15, *RLBand16, *RLBand10,
      *RLBand11, *rlbConsumidor, *rlbRodape;
  // Three repeating sections, each with a DataRecord handler of its own below, so each decides
  // separately when its rows end. The report itself has a fourth one, rlReportA4DataRecord.
  report::TRLSubDetail *subItens, *RLSubDetail1, *RLSubDetail2;

  // Like the bands, these label pointers have no default value here. They must be assigned before
  // a handler or a helper goes through them, and a null test can't tell whether that has happened.
  report::TRLLabel *rllRecebemosDe, *rllNumNF0, *rllSERIE0, *rllResumo;
  report::TRLImage* imgLogo;
  report::TRLLabel *lNomeFantasia, *RLLabel1, *RLLabel2, *RLLabel4, *RLLabel5;
  report::TRLMemo *RLMemo3, *RLMemo1, *RLMemo2;
  report::TRLLabel *RLLabel14, *RLLabel15, *RLLabel13, *RLLabel16, *RLLabel17, *RLLabel18, *RLLabel19, *RLLabel20;
  report::TRLLabel *RLLabel22, *RLLabel23, *RLLabel39, *RLLabel3, *RLLabel52, *RLLabel41, *RLLabel27, *RLLabel28,
      *RLLabel30;
  report::TRLLabel *RLLabel31, *RLLabel45, *RLLabel47, *RLLabel49, *RLLabel51, *RlPelosProdutos, *RLLabel50;
  report::TRLLabel *RLLabel32, *RLLabel33, *RLLabel35, *RLLabel37, *lCancelada, *rllFisco;
  report::TRLLabel *lCPF_CNPJ_ID, *lEnderecoConsumidor, *lProtocolo, *lSistema;
  report::TRLQRCode* imgQRCode;

  // Eof is passed by reference and is the handler's way to answer whether there is still a record
  // to print. RecNo arrives by value, so changing it inside the handler has no effect on the
  // caller.
  void rlReportA4DataRecord(report::TRLReport& Sender, int RecNo, bool& Eof);
  void subItensDataRecord(report::TRLSubDetail& Sender, int RecNo, bool& Eof);
  void RLSubDetail1DataRecord(report::TRLSubDetail& Sender, int RecNo, bool& Eof);
  void RLSubDetail2DataRecord(report::TRLSubDetail& Sender, int RecNo, bool& Eof);
  // PrintIt is a reference too: setting it to false is how a handler asks for its control to be
  // left out of this print. The band handlers below follow the same pattern.
  void imgLogoBeforePrint(report::TRLControl& Sender, bool& PrintIt);
  void rlbReciboHeaderBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbDivisaoReciboBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLBand1BeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLBand4BeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLBand8BeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLBand9BeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLBand10BeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLBand11BeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLBand12BeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLBand13BeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLBand15BeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void RLBand17BeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbConsumidorBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbRodapeBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  // The three memo handlers receive no PrintIt and no Text. Unlike the label handlers, they have
  // to work on the memo itself through Sender.
  void RLMemo1BeforePrint(report::TRLMemo& Sender);
  void RLMemo2BeforePrint(report::TRLMemo& Sender);
  void RLMemo3BeforePrint(report::TRLMemo& Sender);
  // Text handlers: each sets the control's text for this print.
  void rllRecebemosDeBeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void rllNumNF0BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void rllSERIE0BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void rllResumoBeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void lNomeFantasiaBeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void lSistemaBeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RlPelosProdutosBeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel1BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel2BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel3BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel4BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel5BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel13BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel14BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel16BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel17BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel18BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel19BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel20BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel22BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel23BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel27BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel28BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel30BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel31BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel32BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel33BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel35BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel37BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel39BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel41BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel45BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel47BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel49BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel50BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel51BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLLabel52BeforePrint(report::TRLCustomText& Sender, std::string& Text, bool& PrintIt);

  // "Tributos aproxidamente R$: ..." of the three spheres' amounts.
  static std::string TextoEsferas(double AFederal, double AEstadual, double AMunicipal);
  // The issuer's address line of the A4 block.
  static std::string EnderecoEmitente(const TNFe& ANFe);

 private:
  // The lines that frame one band, one pointer per side. All four start null, so a band with a
  // partial frame simply leaves the other sides null, and code that moves or resizes the lines has
  // to test each pointer first.
  struct TBordas {
    report::TRLDraw *Esquerda = nullptr, *Topo = nullptr, *Direita = nullptr, *Base = nullptr;
  };
  // Returns a reference rather than a copy, so the result is valid only as long as the note it
  // refers to.
  const TNFe& NFe() const;
  std::string Numero() const;
  std::string Linha(const std::string& ATexto) const;  // the line-break marker as a carriage return
  // Returns the label by reference so the caller can go on adjusting it or keep its address in one
  // of the label members. The text is left-aligned unless the caller passes another alignment.
  report::TRLLabel& Rotulo(report::TRLBand& ABand, const std::string& ANome, const std::string& ACaption, double ALeft,
                           double ATop, double AWidth, double APx, bool ABold,
                           report::TRLAlignment AAlign = report::TRLAlignment::taLeftJustify);
  // Takes a title, a name, a vertical position and a weight, but no left edge or width. Horizontal
  // placement is therefore not the caller's choice, which keeps rows made this way in line with
  // each other.
  report::TRLLabel& Valor(report::TRLBand& ABand, const std::string& ATitulo, const std::string& ANome, double ATop,
                          bool ABold);
  // The four flags go left, top, right, bottom, the same order as the fields of TBordas. Being
  // plain bools, two swapped arguments still compile and merely draw the wrong sides.
  void Bordas(report::TRLBand& ABand, bool AEsquerda, bool ATopo, bool ADireita, bool ABase);
  // The band as tall as its controls, its borders along.
  void FecharBordas(report::TRLBand& ABand);
  // This method and the five after it take no arguments and return nothing, so what they build can
  // reach the handlers only through the members of the form.
  void CriarCanhoto();
  void CriarEmitente();
  void CriarItens();
  void CriarTotais();
  void CriarPagamentos();
  void CriarRodape();

  // A reference member can't be pointed at another printer later, and it rules out assigning one
  // form to another.
  TVozuNFeDANFCeFortesA4& fpDANFCe;
  // Both counters start at 0 with a new form. Since one form serves one print, numbering begins
  // afresh for each receipt.
  int fpNumItem = 0;
  int fpNumPagamento = 0;
  std::string fpRecebemosDe;
  // Keyed by the band's address, so an entry makes sense only while that band exists. Looking up
  // an unknown band with the index operator would add an entry with four null lines.
  std::map<report::TRLBand*, TBordas> fBordas;
  // Null until a line is assigned, so it can be tested before use, unlike the band and label
  // pointers above.
  report::TRLDraw* fZebra = nullptr;
  report::TRLCanvas fMedida;
};

}  // namespace vero::documents::nfe::danfe
