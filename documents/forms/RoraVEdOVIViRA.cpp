#include "documents/forms/RoraVEdOVIViRA.h"

#include <ostream>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/forms/DACTeTextos.h"
#include "documents/forms/FormsConstrutores.h"
#include "documents/forms/RoraVEdOVIViRAClass.h"
#include "documents/report/RLPrinter.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::forms {

using namespace vero::documents::report;

TfrmDACTeRL::TfrmDACTeRL()
    : DocumentosDataSet({"TIPO_1", "CNPJCPF_1", "DOCUMENTO_1", "TIPO_2", "CNPJCPF_2", "DOCUMENTO_2"}) {
  Name = "RLCTe";
  Font.Name = "Arial";
  Font.Size = 13 * 0.75;
  Margins = {7, 7, 7, 7};
  RLPDFFilter1.DocumentInfo.Creator = kCriadorPDF;
}

void TfrmDACTeRL::DefinirInfoPDF() {
  if (fpCTe != nullptr) InfoPDFDACTe(RLPDFFilter1.DocumentInfo, *fpCTe, "DACTE - Conhecimento nº ");
}

void TfrmDACTeRL::AdicionarDocumento(const std::string& ATipo, const std::string& ACNPJCPF,
                                     const std::string& ADocumento) {
  if (fpContaDocumentos % 2 == 0) {
    DocumentosDataSet.Append({ATipo, ACNPJCPF, ADocumento, "", "", ""});
  } else {
    auto& row = DocumentosDataSet.Rows.back();
    row[3] = ATipo;
    row[4] = ACNPJCPF;
    row[5] = ADocumento;
  }
  ++fpContaDocumentos;
}

void TfrmDACTeRL::AdicionarDocumentosAnteriores() {
  const TCTe& c = *fpCTe;
  const bool v3 = c.infCte.versao >= 3;
  Cada(c.infCTeNorm.docAnt.emiDocAnt, [&](const auto& emi, int) {
    const std::string cnpj = foundation::FormatarCNPJouCPF(emi.CNPJCPF);
    Cada(emi.idDocAnt, [&](const auto& id, int) {
      Cada(id.idDocAntPap, [&](const auto& p, int) {
        static const char* const kTipos[] = {"CTRC", "CTAC", "ACT", "NF M7", "NF M27", "CAN", "CTMC", "ATRE",
                                             "DTA",  "CAI",  "CCPI", "CA",  "TIF",    "",    "Outros"};
        AdicionarDocumento(kTipos[static_cast<int>(p.tpDoc)], cnpj, p.serie + "-" + p.nDoc);
      });
    });
    Cada(emi.idDocAnt, [&](const auto& id, int) {
      Cada(id.idDocAntEle, [&](const auto& e, int) {
        AdicionarDocumento("CT-E", FormatarChaveAcesso(v3 ? e.chCTe : e.chave), "");
      });
    });
  });
}

namespace {

std::string Fmt(double AValor, const char* AMascara) { return foundation::FormatFloatBr(AValor, AMascara); }

}  // namespace

void TfrmDACTeRL::PreencherICMS(TRLLabel& ASitTrib, TRLLabel& ABase, TRLLabel& AAliquota, TRLLabel& AValor,
                                TRLLabel& ARedBase, TRLLabel& AST) const {
  const auto& icms = fpCTe->imp.ICMS;
  ASitTrib.Caption = CSTICMSToDescStr(icms.CST);
  const char* B = "###,###,##0.00";
  const char* S = "#,##0.00";
  const auto quatro = [&](const std::string& ABaseCalc, const std::string& AAliq, const std::string& AVlr,
                          const std::string& ARed) {
    ABase.Caption = ABaseCalc;
    AAliquota.Caption = AAliq;
    AValor.Caption = AVlr;
    ARedBase.Caption = ARed;
  };
  // The retained ST is cleared for every CST but 60 and the unknown ones.
  bool limpaST = true;
  switch (icms.CST) {
    case TCSTIcms::cst00:
      quatro(Fmt(icms.ICMS00.vBC.ToDouble(), B), Fmt(icms.ICMS00.pICMS.ToDouble(), S),
             Fmt(icms.ICMS00.vICMS.ToDouble(), S), "");
      break;
    case TCSTIcms::cst20:
      quatro(Fmt(icms.ICMS20.vBC.ToDouble(), B), Fmt(icms.ICMS20.pICMS.ToDouble(), S),
             Fmt(icms.ICMS20.vICMS.ToDouble(), S), Fmt(icms.ICMS20.pRedBC.ToDouble(), S));
      break;
    case TCSTIcms::cst40:
    case TCSTIcms::cst41:
    case TCSTIcms::cst45:
    case TCSTIcms::cst51:
    case TCSTIcms::cstICMSSN: quatro("", "", "", ""); break;
    case TCSTIcms::cst60:
      limpaST = false;
      quatro(Fmt(icms.ICMS60.vBCSTRet.ToDouble(), B), Fmt(icms.ICMS60.pICMSSTRet.ToDouble(), S), "", "");
      if (fpCTe->infCte.versao >= 3)
        AValor.Caption = Fmt(icms.ICMS60.vICMSSTRet.ToDouble(), B);
      else
        AST.Caption = Fmt(icms.ICMS60.vICMSSTRet.ToDouble(), B);
      break;
    case TCSTIcms::cst90:
      quatro(Fmt(icms.ICMS90.vBC.ToDouble(), B), Fmt(icms.ICMS90.pICMS.ToDouble(), S),
             Fmt(icms.ICMS90.vICMS.ToDouble(), B), Fmt(icms.ICMS90.pRedBC.ToDouble(), S));
      break;
    case TCSTIcms::cstICMSOutraUF:
      quatro(Fmt(icms.ICMSOutraUF.vBCOutraUF.ToDouble(), B), Fmt(icms.ICMSOutraUF.pICMSOutraUF.ToDouble(), S),
             Fmt(icms.ICMSOutraUF.vICMSOutraUF.ToDouble(), B), Fmt(icms.ICMSOutraUF.pRedBCOutraUF.ToDouble(), S));
      break;
    default: limpaST = false; break;
  }
  if (limpaST) AST.Caption = "";
}

void TfrmDACTeRL::PreencherComponentes(const cte::TCompCollection& ALista, TRLMemo* const (&ANomes)[3],
                                       TRLMemo* const (&AValores)[3]) {
  for (int i = 0; i < ALista.Count() && i < 12; ++i) {
    AdicionarLinha(*ANomes[i % 3], ALista.Items(i)->xNome);
    AdicionarLinha(*AValores[i % 3], Fmt(ALista.Items(i)->vComp.ToDouble(), "#,###,###,##0.00"));
  }
}

std::vector<std::unique_ptr<TfrmDACTeRL>> TfrmDACTeRL::Encadear(TRoraVEdOVIViRA& ADACTe,
                                                                const std::vector<const TCTe*>& ALista,
                                                                TCriarForm ACriar) {
  std::vector<std::unique_ptr<TfrmDACTeRL>> forms;
  for (const TCTe* c : ALista) {
    std::unique_ptr<TfrmDACTeRL> f = ACriar();
    f->fpCTe = c;
    f->fpDACTe = &ADACTe;
    f->ResetPageNumber = true;
    if (!forms.empty()) forms.back()->NextReport = f.get();
    forms.push_back(std::move(f));
  }
  return forms;
}

void TfrmDACTeRL::Imprimir(TRoraVEdOVIViRA& ADACTe, const std::vector<const TCTe*>& ALista, TCriarForm ACriar) {
  if (ALista.empty()) return;
  auto forms = Encadear(ADACTe, ALista, ACriar);
  if (forms.empty()) throw ERLReportError("Nenhum relatorio foi inicializado.");
  // One printer object for this job alone.
  TRLPrinter printer(ADACTe.Spooler);
  TDFeReportFortes::AjustarReport(printer, ADACTe);
  TDFeReportFortes::AjustarMargem(*forms.front(), ADACTe);
  printer.MostraPreview = ADACTe.MostraPreview();
  printer.Print(*forms.front());
}

void TfrmDACTeRL::SavePDF(TRoraVEdOVIViRA& ADACTe, const std::vector<const TCTe*>& ALista, const std::string& AFile,
                          TCriarForm ACriar) {
  if (ALista.empty()) return;
  auto forms = Encadear(ADACTe, ALista, ACriar);
  for (auto& f : forms) TDFeReportFortes::AjustarMargem(*f, ADACTe);
  TfrmDACTeRL& primeiro = *forms.front();
  TDFeReportFortes::AjustarFiltroPDF(primeiro.RLPDFFilter1, ADACTe, AFile);
  primeiro.DefinirInfoPDF();
  primeiro.RLPDFFilter1.FilterPages(primeiro.Prepare());
}

void TfrmDACTeRL::SavePDF(TRoraVEdOVIViRA& ADACTe, const TCTe& ACTe, std::ostream& AStream, TCriarForm ACriar) {
  std::unique_ptr<TfrmDACTeRL> f = ACriar();
  f->fpCTe = &ACTe;
  f->fpDACTe = &ADACTe;
  f->DefinirInfoPDF();
  f->RLPDFFilter1.FilterPages(f->Prepare(), AStream);
}

}  // namespace vero::documents::forms
