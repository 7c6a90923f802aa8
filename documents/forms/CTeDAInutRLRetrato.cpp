/*
 * Builds the voiding page once in the constructor and fills it while printing. The constructor
 * lays out the title, detail and footer bands, keeps pointers to the labels that change and
 * attaches the handlers. The detail handler then copies the authority's answer into those labels
 * and stretches the band to fit the justification, and the footer handler replaces the credit when
 * the component names a system or user. The base class must have set fpInutCTe and fpDACTe before
 * that.
 */
#include "documents/forms/CTeDAInutRLRetrato.h"

#include "documents/forms/FormsConstrutores.h"
#include "documents/forms/RoraVEdOVIViRAClass.h"
#include "foundation/dates/VozuUtilDateTime.h"

namespace vero::documents::forms {

using namespace vero::documents::report;

namespace {
// The boxes of each row add up to this width: 200 + 542, then 3 x 120 + 382, then 440 + 302.
// Changing it means changing those columns as well.
constexpr double kLargura = 742;
}

// Draws a frame 30 high with a small caption, and returns the empty value label below the caption
// for a handler to fill. The height is why the rows of boxes start at 22, 52 and 82 and the
// justification frame at 112. The names are built from ANome, and the "cap_" prefix is relied on
// by a FindControl call in the constructor.
TRLLabel* TfrmCTeDAInutRLRetrato::Caixa(TRLBand& ABand, const std::string& ANome, const std::string& ALegenda,
                                         double ALeft, double ATop, double AWidth) {
  ABand.Add<TRLDraw>("RLDraw" + ANome, ALeft, ATop, AWidth, 30);
  Rotulo(ABand, "cap_" + ANome, ALeft + 3, ATop + 2, AWidth - 6, 7, false, ALegenda);
  return &Rotulo(ABand, ANome, ALeft + 3, ATop + 13, AWidth - 6, 13, false, "");
}

TfrmCTeDAInutRLRetrato::TfrmCTeDAInutRLRetrato() {
  BeforePrint = Handler(&TfrmCTeDAInutRLRetrato::RLInutBeforePrint);

  rlb_01_Titulo = &AddBand("rlb_01_Titulo", TRLBandType::btTitle, 61);
  rlb_01_Titulo->Add<TRLDraw>("RLDraw1", 0, 0, kLargura, 60);
  Rotulo(*rlb_01_Titulo, "RLLabel1", 0, 6, kLargura, 16, true, "INUTILIZAÇÃO DE NUMERAÇÃO DA CT-E",
         TRLAlignment::taCenter);
  Rotulo(*rlb_01_Titulo, "RLLabel2", 0, 26, kLargura, 13, false,
         "Não possui valor fiscal, simples representação do fato indicado abaixo.", TRLAlignment::taCenter);
  Rotulo(*rlb_01_Titulo, "RLLabel3", 0, 42, kLargura, 13, false,
         "CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA.", TRLAlignment::taCenter);

  // Designed hidden and never filled.
  rlb_02_Emitente = &AddBand("rlb_02_Emitente", TRLBandType::btTitle, 114);
  rlb_02_Emitente->Visible = false;

  rlb_03_Inutilizacao = &AddBand("rlb_03_Inutilizacao", TRLBandType::btDetail, 220);
  {
    TRLBand& B = *rlb_03_Inutilizacao;
    Moldura(B);
    Rotulo(B, "RLLabel5", 3, 4, 400, 13, true, "INUTILIZAÇÃO DE NUMERAÇÃO");
    rllOrgao = Caixa(B, "rllOrgao", "ORGÃO", 0, 22, 200);
    rllTipoAmbiente = Caixa(B, "rllTipoAmbiente", "AMBIENTE", 200, 22, 542);
    rllTipoAmbiente->Font.Bold = true;
    rllAno = Caixa(B, "rllAno", "ANO", 0, 52, 120);
    rllModelo = Caixa(B, "rllModelo", "MODELO", 120, 52, 120);
    rllSerie = Caixa(B, "rllSerie", "SÉRIE", 240, 52, 120);
    rllNumeracao = Caixa(B, "rllNumeracao", "NÚMERAÇÃO INUTILIZADA", 360, 52, 382);
    rllStatus = Caixa(B, "rllStatus", "STATUS", 0, 82, 440);
    rllProtocolo = Caixa(B, "rllProtocolo", "Nº PROTOCOLO", 440, 82, 302);
    rllDescricao = dynamic_cast<TRLLabel*>(B.FindControl("cap_rllProtocolo"));
    B.Add<TRLDraw>("RLDraw20", 0, 112, kLargura, 104);
    Rotulo(B, "RLLabel20", 3, 114, 300, 7, false, "JUSTIFICATIVA");
    rllJustificativa = &Memo(B, "rllJustificativa", 3, 126, kLargura - 6, 86, 13);
    rllJustificativa->AutoSize = true;
  }
  rlb_03_Inutilizacao->BeforePrint = Handler(&TfrmCTeDAInutRLRetrato::rlb_03_InutilizacaoBeforePrint);

  rlb_07_Rodape = &AddBand("rlb_07_Rodape", TRLBandType::btFooter, 32);
  LinhaH(*rlb_07_Rodape, "RLDraw7", 0, 2, kLargura);
  Rotulo(*rlb_07_Rodape, "RLLabel7", 0, 8, 370, 8, false, "DATA E HORA DA IMPRESSÃO: ");
  rllblSistema =
      &Rotulo(*rlb_07_Rodape, "rllblSistema", 371, 8, 371, 8, false, kCreditoRodapeCTe, TRLAlignment::taRightJustify);
  rlb_07_Rodape->BeforePrint = Handler(&TfrmCTeDAInutRLRetrato::rlb_07_RodapeBeforePrint);
}

// This is the report's own title. The title in the PDF's document information is a separate field,
// written by InfoPDFDACTe.
void TfrmCTeDAInutRLRetrato::RLInutBeforePrint(TRLReport&, bool&) { Title = "Inutilização"; }

void TfrmCTeDAInutRLRetrato::rlb_03_InutilizacaoBeforePrint(TRLBand& Sender, bool&) {
  const TinutCTe& R = *fpInutCTe;
  const TRetInutCTe& A = R.RetInutCTe;
  rllOrgao->Caption = std::to_string(A.cUF);
  // The environment comes from the request, as the answer record has no such field. Any value
  // other than taProducao prints as homologation.
  rllTipoAmbiente->Caption =
      R.tpAmb == TVozuTipoAmbiente::taProducao ? "PRODUÇÃO" : "HOMOLOGAÇÃO - SEM VALOR FISCAL";
  rllAno->Caption = std::to_string(A.ano);
  rllModelo->Caption = std::to_string(A.mod);
  rllSerie->Caption = std::to_string(A.serie);
  rllNumeracao->Caption = std::to_string(A.nCTIni) + " a " + std::to_string(A.nCTFin);
  rllStatus->Caption = std::to_string(A.cStat) + " - " + A.xMotivo;
  // A rejected voiding carries no receipt time: nothing prints for it.
  rllProtocolo->Caption = A.nProt + " " + (A.dhRecbto != 0 ? foundation::FormatDateTimeBr(A.dhRecbto) : "");
  rllJustificativa->SetText(A.xJust);
  // Measured after SetText, because the height depends on the text. The floor of 86 is the memo's
  // designed height, so a short text leaves the layout as the constructor made it.
  const double alto = std::max(86.0, AlturaMemo(*rllJustificativa));
  if (auto* d = Sender.FindControl("RLDraw20")) d->Height = alto + 18;
  // The frame starts at 112 and is alto + 18 high, which leaves 4 below it. A text 120 high gives
  // a frame of 138 and a band of 254; at the floor of 86 they are 104 and 220. Keep this in step
  // with the frame height above.
  Sender.Height = std::max(220.0, 112 + alto + 22);
}

void TfrmCTeDAInutRLRetrato::rlb_07_RodapeBeforePrint(TRLBand&, bool&) {
  const std::string& s = fpDACTe->Sistema();
  const std::string& u = fpDACTe->Usuario();
  // One of the two is enough to replace the caption; when both are empty, the one set in the
  // constructor stays.
  if (!s.empty() || !u.empty()) rllblSistema->Caption = s + " - " + u;
}

}  // namespace vero::documents::forms
