#include "documents/forms/RoraVEdOVIViRARetrato.h"

#include <algorithm>
#include <cmath>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/forms/DACTeTextos.h"
#include "documents/forms/FormsConstrutores.h"
#include "documents/forms/RoraVEdOVIViRAClass.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::forms {

using namespace vero::documents::report;
using namespace vkteConversaoCTe;
using VozuDFeConversao::TIndicador;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

namespace {

constexpr double kLargura = 742;
constexpr int kLinhasPagina1 = 10;
constexpr int kLinhasContinuacao = 59;

TRLBand& Banda(TRLReport& R, const std::string& ANome, double AAltura) {
  return R.AddBand(ANome, TRLBandType::btDetail, AAltura);
}

void Desligar(TRLBand& ABand, bool& PrintIt) {
  ABand.Height = 0;
  PrintIt = false;
}

std::string Fmt(double AValor, const char* AMascara) { return foundation::FormatFloatBr(AValor, AMascara); }

bool Autorizado(int ACStat) { return ACStat == 100 || ACStat == 101 || ACStat == 110; }

std::string Padded(const std::string& ATexto, int ALargura) {
  return foundation::PadRight(ATexto, ALargura);
}

}  // namespace

void TfrmDACTeRLRetrato::Caixa(TRLBand& ABand, TRLLabel*& AValor, const std::string& ANome,
                               const std::string& ALegenda, double ALeft, double ATop, double AWidth, double APxValor,
                               bool ANegrito) {
  Rotulo(ABand, "cap_" + ANome, ALeft + 3, ATop + 1, AWidth - 6, 7, false, ALegenda);
  AValor = &Rotulo(ABand, ANome, ALeft + 3, ATop + 10, AWidth - 6, APxValor, ANegrito, "");
}

TfrmDACTeRLRetrato::TBlocoParte TfrmDACTeRLRetrato::Bloco(TRLBand& B, const std::string& S, const std::string& ATitulo,
                                                          double L, double T, bool AComEndereco2) {
  TBlocoParte p{};
  const double w = 371;
  Rotulo(B, "cap_rllRazao" + S, L + 3, T + 2, 70, 7, false, ATitulo);
  p.Razao = &Rotulo(B, "rllRazao" + S, L + 75, T + 1, w - 78, 8, true, "");
  Rotulo(B, "cap_rllEndereco" + S, L + 3, T + 13, 70, 7, false, "ENDEREÇO");
  p.Endereco1 = &Rotulo(B, "rllEndereco" + S + "1", L + 75, T + 12, w - 78, 8, false, "");
  p.Endereco2 = AComEndereco2 ? &Rotulo(B, "rllEndereco" + S + "2", L + 75, T + 22, w - 78, 8, false, "") : nullptr;
  Rotulo(B, "cap_rllMun" + S, L + 3, T + 33, 70, 7, false, "MUNICÍPIO");
  p.Mun = &Rotulo(B, "rllMun" + S, L + 75, T + 32, 200, 8, false, "");
  Rotulo(B, "cap_rllCEP" + S, L + 280, T + 33, 25, 7, false, "CEP");
  p.CEP = &Rotulo(B, "rllCEP" + S, L + 305, T + 32, 63, 8, false, "");
  Rotulo(B, "cap_rllCnpj" + S, L + 3, T + 43, 70, 7, false, "CNPJ/CPF");
  p.Cnpj = &Rotulo(B, "rllCnpj" + S, L + 75, T + 42, 110, 8, false, "");
  Rotulo(B, "cap_rllInscEst" + S, L + 190, T + 43, 85, 7, false, "INSCRIÇÃO ESTADUAL");
  p.InscEst = &Rotulo(B, "rllInscEst" + S, L + 275, T + 42, 93, 8, false, "");
  Rotulo(B, "cap_rllPais" + S, L + 3, T + 53, 70, 7, false, S == "Dest" || S == "Exped" ? "PAIS" : "PAÍS");
  p.Pais = &Rotulo(B, "rllPais" + S, L + 75, T + 52, 110, 8, false, "");
  Rotulo(B, "cap_rllFone" + S, L + 190, T + 53, 85, 7, false, "FONE");
  p.Fone = &Rotulo(B, "rllFone" + S, L + 275, T + 52, 93, 8, false, "");
  return p;
}

TfrmDACTeRLRetrato::TfrmDACTeRLRetrato() {
  Title = "DACT-e Retrato";
  Font = FontePx(8, false, "Courier New");
  PageSetup.PaperSize = TRLPaperSize::fpA4;
  PageSetup.Orientation = TRLOrientation::poPortrait;
  DataSource = nullptr;
  BeforePrint = Handler(&TfrmDACTeRLRetrato::RLCTeBeforePrint);
  OnDataRecord = [this](TRLReport&, int ARecNo, bool& AEof) { AEof = ARecNo > 1 + PaginasDeContinuacao(); };


  // 1. Divider.
  rlb_DivisaoRecibo = &AddBand("rlb_DivisaoRecibo", TRLBandType::btHeader, 12);
  {
    TRLDraw& d = LinhaH(*rlb_DivisaoRecibo, "RLDraw1", 0, 4, kLargura);
    d.Pen.Style = TRLPenStyle::psDot;
  }
  rlb_DivisaoRecibo->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_DivisaoReciboBeforePrint);

  // 2. Bar receipt.
  rlb_01_ReciboBarra = &AddBand("rlb_01_ReciboBarra", TRLBandType::btHeader, 65);
  {
    TRLBand& B = *rlb_01_ReciboBarra;
    rlBarraiCanhoto = &B.Add<TRLDraw>("rlBarraiCanhoto", 0, 0, kLargura, 65);
    RLBarraRecebemosDe = &Memo(B, "RLBarraRecebemosDe", 4, 1, 734, 12, 7);
    RLBarraResumo = &Memo(B, "RLBarraResumo", 4, 14, 500, 12, 7);
    rlBarraiCanhoto1 = &LinhaH(B, "rlBarraiCanhoto1", 0, 24, 520);
    rlBarraDataRecebimento = &Rotulo(B, "rlBarraDataRecebimento", 4, 25, 120, 7, false, "DATA DE RECEBIMENTO");
    rlBarraIdentificacao =
        &Rotulo(B, "rlBarraIdentificacao", 130, 25, 300, 7, false, "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR");
    rlBarraiCanhoto2 = &LinhaV(B, "rlBarraiCanhoto2", 125, 24, 41);
    rlBarraiCanhoto3 = &LinhaV(B, "rlBarraiCanhoto3", 520, 0, 65);
    rllBarraCTe = &Rotulo(B, "rllBarraCTe", 450, 2, 40, 9, true, "CT-e");
    rlBarraNumero = &Rotulo(B, "rlBarraNumero", 490, 2, 100, 9, true, "");
    rlBarraSERIE = &Rotulo(B, "rlBarraSERIE", 600, 2, 100, 9, false, "");
    RLBarraBarcode = &B.Add<TRLBarcode>("RLBarraBarcode", 523, 27, 215, 34);
  }
  rlb_01_ReciboBarra->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_01_ReciboBarraBeforePrint);

  // 3. Standard receipt.
  rlb_01_Recibo = &AddBand("rlb_01_Recibo", TRLBandType::btHeader, 72);
  {
    TRLBand& B = *rlb_01_Recibo;
    Moldura(B);
    rllRecebemosDe =
        &Rotulo(B, "rllRecebemosDe", 0, 3, 640, 7, false, kDeclaracaoRecebimento, TRLAlignment::taCenter);
    const char* caixas[] = {"NOME", "RG", "ASSINATURA / CARIMBO", "CHEGADA DATA/HORA", "SAÍDA DATA/HORA"};
    const double esq[] = {0, 0, 220, 430, 430}, topo[] = {14, 42, 14, 14, 42}, larg[] = {220, 220, 210, 210, 210};
    for (int i = 0; i < 5; ++i) {
      B.Add<TRLDraw>("RLDrawRecibo" + std::to_string(i), esq[i], topo[i], larg[i], 28);
      Rotulo(B, "RLLabelRecibo" + std::to_string(i), esq[i] + 3, topo[i] + 2, larg[i] - 6, 7, false, caixas[i]);
      if (i >= 3)
        Rotulo(B, "RLLabelHora" + std::to_string(i), esq[i] + 3, topo[i] + 13, larg[i] - 6, 9, false,
               "__/__/__    __:__");
    }
    rlLabel140 = &Rotulo(B, "rlLabel140", 645, 6, 94, 11, true, "CT-E", TRLAlignment::taCenter);
    Rotulo(B, "RLLabelN", 645, 24, 20, 8, false, "N.");
    rllNumCTe2 = &Rotulo(B, "rllNumCTe2", 665, 23, 74, 9, true, "");
    Rotulo(B, "RLLabelSerie2", 645, 42, 30, 8, false, "SÉRIE:");
    rllSerie2 = &Rotulo(B, "rllSerie2", 677, 41, 62, 9, true, "");
    rllResumoCanhotoCTe = &Rotulo(B, "rllResumoCanhotoCTe", 3, 60, 635, 7, false, "");
    rllResumoCanhotoCTe->Visible = false;
  }
  rlb_01_Recibo->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_01_ReciboBeforePrint);

  // 4. Air receipt.
  rlb_01_Recibo_Aereo = &AddBand("rlb_01_Recibo_Aereo", TRLBandType::btHeader, 116);
  {
    TRLBand& B = *rlb_01_Recibo_Aereo;
    Moldura(B);
    Rotulo(B, "RLLabelDeclAereo", 0, 3, kLargura, 7, false, kDeclaracaoRecebimento, TRLAlignment::taCenter);
    TRLMemo& m = Memo(B, "RLMemoAereo", 4, 13, 734, 40, 7);
    m.SetText(kTextoReciboAereo);
    const char* blocos[] = {"EXPEDIDOR / REMETENTE", "DESTINATÁRIO / RECEBEDOR"};
    for (int i = 0; i < 2; ++i) {
      const double l = i * 371.0;
      B.Add<TRLDraw>("RLDrawAssin" + std::to_string(i), l, 55, 371, 61);
      Rotulo(B, "RLLabelBloco" + std::to_string(i), l + 3, 57, 365, 8, true, blocos[i], TRLAlignment::taCenter);
      const char* campos[] = {"NOME", "RG", "DATA / HORA", "ASSINATURA"};
      for (int k = 0; k < 4; ++k)
        Rotulo(B, "RLLabelAssin" + std::to_string(i) + std::to_string(k), l + 3 + (k % 2) * 185, 70 + (k / 2) * 22,
               180, 7, false, campos[k]);
    }
  }
  rlb_01_Recibo_Aereo->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_01_Recibo_AereoBeforePrint);

  // 5. Header.
  rlb_02_Cabecalho = &AddBand("rlb_02_Cabecalho", TRLBandType::btHeader, 184);
  {
    TRLBand& B = *rlb_02_Cabecalho;
    Moldura(B);
    rliLogo = &B.Add<TRLImage>("rliLogo", 3, 3, 100, 60);
    rliLogo->Scaled = true;
    rliLogo->Center = true;
    rlmEmitente = &Memo(B, "rlmEmitente", 3, 64, 305, 14, 10, true, TRLAlignment::taCenter);
    rlmEmitente->AutoSize = true;
    rlmDadosEmitente = &Memo(B, "rlmDadosEmitente", 3, 80, 305, 68, 8);
    LinhaV(B, "rlsLinhaV10", 311, 0, 150);
    RLLabel17 = &Rotulo(B, "RLLabel17", 314, 2, 316, 14, true, "DACTE", TRLAlignment::taCenter);
    RLLabel18 = &Rotulo(B, "RLLabel18", 314, 18, 316, 8, false,
                        "Documento Auxiliar do Conhecimento de Transporte Eletrônico", TRLAlignment::taCenter);
    LinhaH(B, "rlsLinhaH01", 311, 32, 320);
    Caixa(B, rllModelo, "rllModelo", "MODELO", 311, 32, 40);
    Caixa(B, rllSerie, "rllSerie", "SÉRIE", 351, 32, 40);
    Caixa(B, rllNumCte, "rllNumCte", "NÚMERO", 391, 32, 80);
    Rotulo(B, "cap_rliPagina", 474, 33, 40, 7, false, "FOLHA");
    rliPagina = &B.Add<TRLSystemInfo>("rliPagina", 474, 42, 40, 12);
    rliPagina->Info = TRLInfoType::itFullPageNumber;
    rliPagina->Digitos = 2;
    rliPagina->Font = FontePx(9, false, kTimes);
    Caixa(B, rllEmissao, "rllEmissao", "DATA E HORA DE EMISSÃO", 514, 32, 117);
    rlsLinhaH03 = &LinhaH(B, "rlsLinhaH03", 311, 56, 320);
    rlbCodigoBarras = &B.Add<TRLBarcode>("rlbCodigoBarras", 318, 60, 306, 36);
    Rotulo(B, "cap_rllChave", 314, 99, 100, 7, false, "Chave de acesso");
    rllChave = &Rotulo(B, "rllChave", 314, 108, 316, 9, true, "", TRLAlignment::taCenter);
    rllVariavel1 = &Rotulo(B, "rllVariavel1", 314, 122, 316, 8, false,
                           "Consulta de autenticidade no portal nacional do CT-e, no site da Sefaz",
                           TRLAlignment::taCenter);
    rllVariavel2 = &Rotulo(B, "rllVariavel2", 314, 133, 316, 8, false, "", TRLAlignment::taCenter);
    RLBarcode1 = &B.Add<TRLBarcode>("RLBarcode1", 330, 120, 290, 28);
    RLBarcode1->Visible = false;
    rlsLinhaV07 = &LinhaV(B, "rlsLinhaV07", 631, 0, 150);
    Caixa(B, rllModal, "rllModal", "MODAL", 631, 0, 111);
    Caixa(B, rllInscSuframa, "rllInscSuframa", "INSC. SUFRAMA DO DESTINATÁRIO", 631, 24, 111);
    imgQRCode = &B.Add<TRLQRCode>("imgQRCode", 641, 50, 96, 96);
    // The URL alone: a byte-order mark in front of it would be read as
    // part of the address.
    imgQRCode->EncodingMode = 5;
    LinhaH(B, "rlsLinhaH04", 0, 150, kLargura);
    Caixa(B, rllTipoCte, "rllTipoCte", "TIPO DO CT-E", 0, 150, 105);
    Caixa(B, rllTipoServico, "rllTipoServico", "TIPO DO SERVIÇO", 105, 150, 110);
    Caixa(B, RLLabel28, "rllTomaServico", "TOMADOR DO SERVIÇO", 215, 150, 170);
    rllTomaServico = RLLabel28;
    RLLabel28 = dynamic_cast<TRLLabel*>(B.FindControl("cap_rllTomaServico"));
    Caixa(B, rllFormaPagamento, "rllFormaPagamento", "FORMA DE PAGAMENTO", 385, 150, 150);
    RLLabel78 = dynamic_cast<TRLLabel*>(B.FindControl("cap_rllFormaPagamento"));
    Caixa(B, rllProtocolo, "rllProtocolo", "N. PROTOCOLO", 535, 150, 207);
    rllDescricao = dynamic_cast<TRLLabel*>(B.FindControl("cap_rllProtocolo"));
    for (double x : {105.0, 215.0, 385.0, 535.0}) LinhaV(B, "rlsLinhaV" + std::to_string(int(x)), x, 150, 34);
  }
  rlb_02_Cabecalho->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_02_CabecalhoBeforePrint);

  // 6. Parties.
  rlb_03_DadosDACTe = &Banda(*this, "rlb_03_DadosDACTe", 202);
  {
    TRLBand& B = *rlb_03_DadosDACTe;
    rliMarcadAgua = &B.Add<TRLImage>("rliMarcadAgua", 0, 0, kLargura, 202);
    rliMarcadAgua->Visible = false;
    rliMarcadAgua->Scaled = true;
    rliMarcadAgua->Center = true;
    Moldura(B);
    Caixa(B, rllNatOperacao, "rllNatOperacao", "CFOP - NATUREZA DA OPERAÇÃO", 0, 0, kLargura);
    LinhaH(B, "RLDraw5", 0, 22, kLargura);
    Caixa(B, rllOrigPrestacao, "rllOrigPrestacao", "ORIGEM DA PRESTAÇÃO", 0, 22, 371);
    Caixa(B, rllDestPrestacao, "rllDestPrestacao", "DESTINO DA PRESTAÇÃO", 371, 22, 371);
    LinhaH(B, "RLDraw6", 0, 44, kLargura);
    LinhaV(B, "RLDraw9", 371, 22, 135);
    fRemet = Bloco(B, "Remet", "REMETENTE", 0, 44, true);
    fDest = Bloco(B, "Dest", "DESTINATÁRIO", 371, 44, true);
    LinhaH(B, "RLDraw10", 0, 109, kLargura);
    fExped = Bloco(B, "Exped", "EXPEDIDOR", 0, 109, true);
    fReceb = Bloco(B, "Receb", "RECEBEDOR", 371, 109, true);
    LinhaH(B, "RLDraw11", 0, 174, kLargura);
    Rotulo(B, "cap_rllRazaoToma", 3, 176, 90, 7, false, "TOMADOR DO SERVIÇO");
    fToma.Razao = &Rotulo(B, "rllRazaoToma", 95, 175, 300, 8, true, "");
    Rotulo(B, "cap_rllMunToma", 400, 176, 50, 7, false, "MUNICÍPIO");
    fToma.Mun = &Rotulo(B, "rllMunToma", 450, 175, 180, 8, false, "");
    Rotulo(B, "cap_rllCEPToma", 635, 176, 25, 7, false, "CEP");
    fToma.CEP = &Rotulo(B, "rllCEPToma", 660, 175, 80, 8, false, "");
    Rotulo(B, "cap_rllEnderecoToma", 3, 185, 50, 7, false, "ENDEREÇO");
    fToma.Endereco1 = &Rotulo(B, "rllEnderecoToma", 55, 184, 300, 8, false, "");
    Rotulo(B, "cap_rllCnpjToma", 360, 185, 40, 7, false, "CNPJ/CPF");
    fToma.Cnpj = &Rotulo(B, "rllCnpjToma", 400, 184, 90, 8, false, "");
    Rotulo(B, "cap_rllInscEstToma", 492, 185, 70, 7, false, "INSCRIÇÃO ESTADUAL");
    fToma.InscEst = &Rotulo(B, "rllInscEstToma", 562, 184, 60, 8, false, "");
    Rotulo(B, "cap_rllFoneToma", 3, 194, 30, 7, false, "FONE");
    fToma.Fone = &Rotulo(B, "rllFoneToma", 35, 193, 100, 8, false, "");
    Rotulo(B, "cap_rllPaisToma", 624, 185, 30, 7, false, "PAÍS");
    fToma.Pais = &Rotulo(B, "rllPaisToma", 654, 184, 86, 8, false, "");
  }
  rlb_03_DadosDACTe->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_03_DadosDACTeBeforePrint);

  // 7. Route of the CT-e OS.
  rlb_03_DadosDACTe_OS = &Banda(*this, "rlb_03_DadosDACTe_OS", 69);
  {
    TRLBand& B = *rlb_03_DadosDACTe_OS;
    Moldura(B);
    Caixa(B, rllOrigPrestacao1, "rllOrigPrestacao1", "INÍCIO DA PRESTAÇÃO", 0, 0, 247);
    Caixa(B, rllPercursoVeiculo, "rllPercursoVeiculo", "PERCURSO DO VEÍCULO", 247, 0, 248);
    Caixa(B, rllDestPrestacao1, "rllDestPrestacao1", "TÉRMINO DA PRESTAÇÃO", 495, 0, 247);
    LinhaH(B, "RLDrawOS1", 0, 22, kLargura);
    Rotulo(B, "cap_rllRazaoToma1", 3, 24, 90, 7, false, "TOMADOR DO SERVIÇO");
    fToma1.Razao = &Rotulo(B, "rllRazaoToma1", 95, 23, 300, 8, true, "");
    Rotulo(B, "cap_rllEnderecoToma1", 3, 35, 50, 7, false, "ENDEREÇO");
    fToma1.Endereco1 = &Rotulo(B, "rllEnderecoToma1", 55, 34, 400, 8, false, "");
    Rotulo(B, "cap_rllMunToma1", 460, 35, 50, 7, false, "MUNICÍPIO");
    fToma1.Mun = &Rotulo(B, "rllMunToma1", 510, 34, 150, 8, false, "");
    Rotulo(B, "cap_rllCEPToma1", 665, 35, 25, 7, false, "CEP");
    fToma1.CEP = &Rotulo(B, "rllCEPToma1", 690, 34, 50, 8, false, "");
    Rotulo(B, "cap_rllCnpjToma1", 3, 46, 40, 7, false, "CNPJ/CPF");
    fToma1.Cnpj = &Rotulo(B, "rllCnpjToma1", 45, 45, 110, 8, false, "");
    Rotulo(B, "cap_rllInscEstToma1", 160, 46, 80, 7, false, "INSCRIÇÃO ESTADUAL");
    fToma1.InscEst = &Rotulo(B, "rllInscEstToma1", 240, 45, 100, 8, false, "");
    Rotulo(B, "cap_rllFoneToma1", 345, 46, 30, 7, false, "FONE");
    fToma1.Fone = &Rotulo(B, "rllFoneToma1", 375, 45, 100, 8, false, "");
    Rotulo(B, "cap_rllPaisToma1", 480, 46, 30, 7, false, "PAÍS");
    fToma1.Pais = &Rotulo(B, "rllPaisToma1", 510, 45, 100, 8, false, "");
  }
  rlb_03_DadosDACTe_OS->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_03_DadosDACTe_OSBeforePrint);

  // 8. Cargo.
  rlb_04_DadosNotaFiscal = &Banda(*this, "rlb_04_DadosNotaFiscal", 90);
  {
    TRLBand& B = *rlb_04_DadosNotaFiscal;
    Moldura(B);
    Caixa(B, rllProdPredominante, "rllProdPredominante", "PRODUTO PREDOMINANTE", 0, 0, 250);
    Caixa(B, rllOutrasCaracCarga, "rllOutrasCaracCarga", "OUTRAS CARACTERÍSTICAS DA CARGA", 250, 0, 300);
    Caixa(B, rllVlrTotalMerc, "rllVlrTotalMerc", "VALOR TOTAL DA MERCADORIA", 550, 0, 192, 9, true);
    rllVlrTotalMerc->Alignment = TRLAlignment::taRightJustify;
    LinhaH(B, "RLDraw57", 0, 22, kLargura);
    const char* caps[] = {"PESO BRUTO (Kg)", "PESO BASE CÁLC. (Kg)", "PESO AFERIDO (Kg)", "CUBAGEM (M3)",
                          "QTDE. VOLUMES (Unid)"};
    for (int i = 0; i < 5; ++i) {
      Rotulo(B, "cap_rlmQtdUnidMedida" + std::to_string(i + 1), 3 + i * 90.0, 24, 86, 7, false, caps[i]);
      rlmQtdUnidMedida[i] = &Memo(B, "rlmQtdUnidMedida" + std::to_string(i + 1), 3 + i * 90.0, 34, 86, 12, 8, false,
                                  TRLAlignment::taRightJustify);
      rlmQtdUnidMedida[i]->AutoSize = true;
    }
    const char* segs[] = {"NOME DA SEGURADORA", "RESPONSÁVEL", "NÚMERO DA APÓLICE", "NÚMERO DA AVERBAÇÃO"};
    TRLMemo** memos[] = {&rlmNomeSeguradora, &rlmRespSeguroMerc, &rlmNroApolice, &rlmNroAverbacao};
    for (int i = 0; i < 4; ++i) {
      Rotulo(B, std::string("cap_seg") + std::to_string(i), 453 + i * 72.0, 24, 70, 7, false, segs[i]);
      *memos[i] = &Memo(B, std::string("rlmSeg") + std::to_string(i), 453 + i * 72.0, 34, 70, 12, 8);
      (*memos[i])->AutoSize = true;
    }
  }
  rlb_04_DadosNotaFiscal->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_04_DadosNotaFiscalBeforePrint);

  // 9. Complemented CT-e.
  rlb_05_Complemento = &Banda(*this, "rlb_05_Complemento", 81);
  {
    TRLBand& B = *rlb_05_Complemento;
    Moldura(B);
    Rotulo(B, "RLLabelCompl", 0, 2, kLargura, 9, true, "CT-e COMPLEMENTADO", TRLAlignment::taCenter);
    Rotulo(B, "cap_rlmComplChave1", 3, 16, 365, 7, false, "CHAVE DO CT-E COMPLEMENTADO");
    Rotulo(B, "cap_rlmComplChave2", 374, 16, 365, 7, false, "CHAVE DO CT-E COMPLEMENTADO");
    rlmComplChave1 = &Memo(B, "rlmComplChave1", 3, 27, 365, 50, 8);
    rlmComplChave2 = &Memo(B, "rlmComplChave2", 374, 27, 365, 50, 8);
  }
  rlb_05_Complemento->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_05_ComplementoBeforePrint);

  // 10. Dangerous goods.
  rlb_06_ProdutosPerigosos = &Banda(*this, "rlb_06_ProdutosPerigosos", 83);
  {
    TRLBand& B = *rlb_06_ProdutosPerigosos;
    Moldura(B);
    Rotulo(B, "RLLabelPeri", 0, 2, kLargura, 9, true, "INFORMAÇÕES SOBRE OS PRODUTOS PERIGOSOS",
           TRLAlignment::taCenter);
    const char* caps[] = {"NRO. ONU", "NOME APROPRIADO", "CLASSE/SUBCLASSE E RISCO SUBSIDIÁRIO", "GRUPO DE EMBALAGEM",
                          "QTDE TOTAL PRODUTO"};
    TRLMemo** memos[] = {&rlmNumONU, &rlmNomeApropriado, &rlmClasse, &rlmGrupoEmbalagem, &rlmQtdeProduto};
    const double esq[] = {3, 80, 330, 520, 630}, larg[] = {75, 248, 188, 108, 108};
    for (int i = 0; i < 5; ++i) {
      Rotulo(B, std::string("cap_peri") + std::to_string(i), esq[i], 16, larg[i], 7, false, caps[i]);
      *memos[i] = &Memo(B, std::string("rlmPeri") + std::to_string(i), esq[i], 27, larg[i], 12, 8);
      (*memos[i])->AutoSize = true;
    }
  }
  rlb_06_ProdutosPerigosos->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_06_ProdutosPerigososBeforePrint);

  // 11. Service of the CT-e OS.
  rlb_CTeOS_PrestacaoServico = &Banda(*this, "rlb_CTeOS_PrestacaoServico", 77);
  {
    TRLBand& B = *rlb_CTeOS_PrestacaoServico;
    Moldura(B);
    Rotulo(B, "RLLabelPrest", 0, 2, kLargura, 9, true, "INFORMAÇÕES DA PRESTAÇÃO DO SERVIÇO", TRLAlignment::taCenter);
    Rotulo(B, "RLLabelQtde", 3, 16, 80, 7, false, "QUANTIDADE");
    Rotulo(B, "RLLabelDesc", 120, 16, 400, 7, false, "DESCRIÇÃO DOS SERVIÇOS PRESTADOS");
    rlDocOrig_tpDoc3 = &Memo(B, "rlDocOrig_tpDoc3", 3, 27, 736, 12, 8);
    rlDocOrig_tpDoc3->AutoSize = true;
  }
  rlb_CTeOS_PrestacaoServico->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_CTeOS_PrestacaoServicoBeforePrint);

  // 12. Values and taxes.
  rlb_06_ValorPrestacao = &Banda(*this, "rlb_06_ValorPrestacao", 143);
  {
    TRLBand& B = *rlb_06_ValorPrestacao;
    Moldura(B);
    Rotulo(B, "RLLabelComp", 0, 2, kLargura, 9, true, "COMPONENTES DO VALOR DA PRESTAÇÃO DE SERVIÇO",
           TRLAlignment::taCenter);
    LinhaH(B, "RLDrawComp", 0, 15, kLargura);
    for (int i = 0; i < 3; ++i) {
      const double l = i * 185.0;
      Rotulo(B, "cap_rlmCompNome" + std::to_string(i + 1), l + 3, 17, 100, 7, false, "NOME");
      Rotulo(B, "cap_rlmCompValor" + std::to_string(i + 1), l + 110, 17, 70, 7, false, "VALOR",
             TRLAlignment::taRightJustify);
      rlmCompNome[i] = &Memo(B, "rlmCompNome" + std::to_string(i + 1), l + 3, 27, 105, 48, 8);
      rlmCompValor[i] = &Memo(B, "rlmCompValor" + std::to_string(i + 1), l + 110, 27, 70, 48, 8, false,
                              TRLAlignment::taRightJustify);
      LinhaV(B, "RLDrawCol" + std::to_string(i), l + 185, 15, 62);
    }
    Caixa(B, rllVlrTotServico, "rllVlrTotServico", "VALOR TOTAL DO SERVIÇO", 555, 15, 187, 9, true);
    Caixa(B, rllVlrTotReceber, "rllVlrTotReceber", "VALOR A RECEBER", 555, 45, 187, 9, true);
    rllVlrTotServico->Alignment = rllVlrTotReceber->Alignment = TRLAlignment::taRightJustify;
    LinhaH(B, "RLDrawImp", 0, 77, kLargura);
    Rotulo(B, "RLLabelImp", 0, 79, kLargura, 9, true, "INFORMAÇÕES RELATIVAS AO IMPOSTO", TRLAlignment::taCenter);
    LinhaH(B, "RLDrawImp2", 0, 91, kLargura);
    Caixa(B, rllSitTrib, "rllSitTrib", "SITUAÇÃO TRIBUTÁRIA", 0, 91, 290, 8);
    Caixa(B, rllBaseCalc, "rllBaseCalc", "BASE DE CÁLCULO", 290, 91, 100);
    Caixa(B, rllAliqICMS, "rllAliqICMS", "ALÍQ. ICMS", 390, 91, 90);
    Caixa(B, rllVlrICMS, "rllVlrICMS", "VALOR ICMS", 480, 91, 106);
    RLDraw25 = &LinhaV(B, "RLDraw25", 586, 91, 26);
    Caixa(B, rllRedBaseCalc, "rllRedBaseCalc", "% RED.BC.CALC.", 586, 91, 76);
    RLLabel53 = dynamic_cast<TRLLabel*>(B.FindControl("cap_rllRedBaseCalc"));
    RLDraw26 = &LinhaV(B, "RLDraw26", 662, 91, 26);
    Caixa(B, rllICMS_ST, "rllICMS_ST", "ICMS ST", 662, 91, 80);
    RLLabel58 = dynamic_cast<TRLLabel*>(B.FindControl("cap_rllICMS_ST"));
    for (double x : {290.0, 390.0, 480.0}) LinhaV(B, "RLDrawImpV" + std::to_string(int(x)), x, 91, 26);
    LinhaH(B, "rlpnlTributosFederais_Linha", 0, 117, kLargura);
    Caixa(B, rlblVlrPIS, "rlblVlrPIS", "VALOR DO PIS", 0, 117, 148);
    Caixa(B, rlblVlrCOFINS, "rlblVlrCOFINS", "VALOR COFINS", 148, 117, 148);
    Caixa(B, rlblVlrIR, "rlblVlrIR", "VALOR DO IMPOSTO DE RENDA", 296, 117, 148);
    Caixa(B, rlblVlrINSS, "rlblVlrINSS", "VALOR DO INSS", 444, 117, 148);
    Caixa(B, rlblVlrCSLL, "rlblVlrCSLL", "VALOR DO CSLL", 592, 117, 150);
  }
  rlb_06_ValorPrestacao->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_06_ValorPrestacaoBeforePrint);
  rlb_06_ValorPrestacao->AfterPrint = [this](TRLBand&) { bValorPrestImpresso = true; };

  // 13. Transported documents.
  rlb_07_HeaderItens = &Banda(*this, "rlb_07_HeaderItens", 81);
  {
    TRLBand& B = *rlb_07_HeaderItens;
    Moldura(B);
    Rotulo(B, "RLLabelDocOrig", 0, 2, kLargura, 9, true, "DOCUMENTOS ORIGINÁRIOS", TRLAlignment::taCenter);
    LinhaH(B, "RLDrawDocOrig", 0, 15, kLargura);
    rld_07_headerItens = &LinhaV(B, "rld_07_headerItens", 370, 15, 66);
    for (int i = 0; i < 2; ++i) {
      const double l = i == 0 ? 5 : 373;
      Rotulo(B, i == 0 ? "RLLabel91" : "RLLabel109", l, 17, 100, 7, false, "TP DOC.");
      TRLLabel& c = Rotulo(B, "rllTituloCNPJ" + std::to_string(i + 1), l + 110, 17, 140, 7, false, "CNPJ/CPF EMITENTE");
      TRLLabel& s =
          Rotulo(B, "rllTituloSerie" + std::to_string(i + 1), l + 250, 17, 112, 7, false, "SÉRIE/NRO. DOCUMENTO");
      (i == 0 ? rllTituloCNPJ1 : rllTituloCNPJ2) = &c;
      (i == 0 ? rllTituloSerie1 : rllTituloSerie2) = &s;
    }
    rlDocOrig_tpDoc1 = &Memo(B, "rlDocOrig_tpDoc1", 5, 27, 363, 50, 9);
    rlDocOrig_tpDoc2 = &Memo(B, "rlDocOrig_tpDoc2", 373, 27, 363, 50, 9);
    rlDocOrig_tpDoc1->WordWrap = rlDocOrig_tpDoc2->WordWrap = false;
  }
  rlb_07_HeaderItens->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_07_HeaderItensBeforePrint);
  rlb_07_HeaderItens->AfterPrint = Handler(&TfrmDACTeRLRetrato::rlb_07_HeaderItensAfterPrint);

  // 14. Annulled or substituted CT-e.
  rlb_Cte_Anulado_Substituido = &Banda(*this, "rlb_Cte_Anulado_Substituido", 81);
  {
    TRLBand& B = *rlb_Cte_Anulado_Substituido;
    Moldura(B);
    Rotulo(B, "RLLabelAnul", 0, 2, kLargura, 9, true, "CT-e  ANULADO / SUBSTITUÍDO", TRLAlignment::taCenter);
    LinhaH(B, "RLDrawAnul", 0, 15, kLargura);
    LinhaV(B, "RLDrawAnulV", 370, 15, 66);
    rlblChaveCteSubstituido = &Rotulo(B, "rlblChaveCteSubstituido", 5, 17, 363, 7, false, "CHAVE CT-E SUBSTITUÍDO");
    rlblChaveCteAnulacao = &Rotulo(B, "rlblChaveCteAnulacao", 373, 17, 363, 7, false, "CHAVE CT-E ANULAÇÃO");
    rlblChaveCteAnulacao->Visible = false;
    rlChaveCteSerAnulSubst = &Memo(B, "rlChaveCteSerAnulSubst", 5, 28, 363, 24, 8);
    rlChaveCteAnulacao = &Memo(B, "rlChaveCteAnulacao", 373, 28, 363, 24, 8);
  }
  rlb_Cte_Anulado_Substituido->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_Cte_Anulado_SubstituidoBeforePrint);

  // 15. Cargo flow.
  rlb_Fluxo_Carga = &Banda(*this, "rlb_Fluxo_Carga", 44);
  {
    TRLBand& B = *rlb_Fluxo_Carga;
    Moldura(B);
    Rotulo(B, "RLLabelFluxo", 0, 2, kLargura, 9, true, "PREVISÃO DO FLUXO DA CARGA", TRLAlignment::taCenter);
    const char* caps[] = {"SIGLA/CÓD. INT. DA FILIAL/PORTO/ESTAÇÃO/AEROPORTO DE ORIGEM",
                          "SIGLA/CÓD. INT. DA FILIAL/PORTO/ESTAÇÃO/AEROPORTO DE PASSAGEM",
                          "SIGLA/CÓD. INT. DA FILIAL/PORTO/ESTAÇÃO/AEROPORTO DE DESTINO"};
    for (int i = 0; i < 3; ++i)
      Rotulo(B, "cap_fluxo" + std::to_string(i), 3 + i * 247.0, 15, 244, 6, false, caps[i]);
    rllSiglaOrigem = &Rotulo(B, "rllSiglaOrigem", 3, 26, 244, 8, false, "");
    rllSiglaPassagem = &Memo(B, "rllSiglaPassagem", 250, 26, 244, 12, 8);
    rllSiglaPassagem->AutoSize = true;
    rllSiglaDestino = &Rotulo(B, "rllSiglaDestino", 497, 26, 244, 8, false, "");
  }
  rlb_Fluxo_Carga->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_Fluxo_CargaBeforePrint);

  // 16. Observations.
  rlb_09_Obs = &Banda(*this, "rlb_09_Obs", 70);
  {
    TRLBand& B = *rlb_09_Obs;
    Moldura(B);
    Rotulo(B, "RLLabel10", 0, 2, kLargura, 9, true, "OBSERVAÇÕES", TRLAlignment::taCenter);
    LinhaH(B, "RLDrawObs", 0, 15, kLargura);
    rlmObs = &Memo(B, "rlmObs", 5, 18, 730, 45, 8);
    rlmObs->AutoSize = true;
    rllMsgTeste = &Rotulo(B, "rllMsgTeste", 51, 24, 640, 24, true, "", TRLAlignment::taCenter);
    rllMsgTeste->Font.Color = clGray;
    rllMsgTeste->Visible = false;
  }
  rlb_09_Obs->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_09_ObsBeforePrint);

  // 17. New vehicles.
  rlb_06_VeiculosNovos = &Banda(*this, "rlb_06_VeiculosNovos", 63);
  {
    TRLBand& B = *rlb_06_VeiculosNovos;
    Moldura(B);
    Rotulo(B, "RLLabelVeic", 0, 2, kLargura, 9, true, "INFORMAÇÕES SOBRE OS VEÍCULOS NOVOS TRANSPORTADOS",
           TRLAlignment::taCenter);
    LinhaH(B, "RLDraw229", 0, 15, kLargura);
    const char* caps[] = {"CHASSI", "COR", "MARCA/MODELO", "VR. UNIT. DO VEÍCULO", "FRETE UNITARIO"};
    TRLMemo** memos[] = {&CHASSI, &COR, &MODELO, &VUNIT, &VFRETE};
    const char* nomes[] = {"CHASSI", "COR", "MODELO", "VUNIT", "VFRETE"};
    for (int i = 0; i < 5; ++i) {
      Rotulo(B, std::string("cap_") + nomes[i], 3 + i * 148.0, 17, 144, 7, false, caps[i]);
      *memos[i] = &Memo(B, nomes[i], 3 + i * 148.0, 28, 144, 12, 8);
      (*memos[i])->AutoSize = true;
    }
  }
  rlb_06_VeiculosNovos->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_06_VeiculosNovosBeforePrint);

  // 18. Trip insurance.
  rlb_Dados_Seguradora = &Banda(*this, "rlb_Dados_Seguradora", 44);
  {
    TRLBand& B = *rlb_Dados_Seguradora;
    Moldura(B);
    Rotulo(B, "rllTituloSeguro", 0, 2, kLargura, 9, true, "SEGURO DA VIAGEM", TRLAlignment::taCenter);
    const char* caps[] = {"RESPONSÁVEL", "NOME DA SEGURADORA", "NÚMERO DA APÓLICE"};
    TRLMemo** memos[] = {&rllResponsavelSeguro, &rllNomeSeguradora, &rllApolice};
    const char* nomes[] = {"rllResponsavelSeguro", "rllNomeSeguradora", "rllApolice"};
    for (int i = 0; i < 3; ++i) {
      Rotulo(B, std::string("cap_") + nomes[i], 3 + i * 247.0, 15, 244, 7, false, caps[i]);
      *memos[i] = &Memo(B, nomes[i], 3 + i * 247.0, 26, 244, 12, 8);
      (*memos[i])->AutoSize = true;
    }
  }
  rlb_Dados_Seguradora->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_Dados_SeguradoraBeforePrint);

  // 19. Road modal.
  rlb_10_ModRodFracionado = &Banda(*this, "rlb_10_ModRodFracionado", 44);
  {
    TRLBand& B = *rlb_10_ModRodFracionado;
    Moldura(B);
    rllTituloLotacao = &Rotulo(B, "rllTituloLotacao", 0, 2, kLargura, 9, true,
                               "DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO - CARGA FRACIONADA", TRLAlignment::taCenter);
    LinhaH(B, "RLDrawRodo", 0, 15, kLargura);
    RLLabel11 = &Rotulo(B, "RLLabel11", 3, 17, 140, 7, false, "RNTRC DA EMPRESA");
    rllRntrcEmpresa = &Rotulo(B, "rllRntrcEmpresa", 3, 28, 140, 9, false, "");
    rlsCIOT = &LinhaV(B, "rlsCIOT", 148, 15, 29);
    lblCIOT = &Rotulo(B, "lblCIOT", 154, 17, 140, 7, false, "CIOT");
    rllCIOT = &Rotulo(B, "rllCIOT", 154, 28, 140, 9, false, "");
    RLDraw36 = &LinhaV(B, "RLDraw36", 296, 15, 29);
    RLLabel83 = &Rotulo(B, "RLLabel83", 301, 17, 140, 7, false, "LOTAÇÃO");
    rllLotacao = &Rotulo(B, "rllLotacao", 301, 28, 140, 9, false, "");
    RLDraw37 = &LinhaV(B, "RLDraw37", 444, 15, 29);
    RLLabel84 = &Rotulo(B, "RLLabel84", 449, 17, 140, 7, false, "DATA PREVISTA DE ENTREGA");
    rllDtPrevEntrega = &Rotulo(B, "rllDtPrevEntrega", 449, 28, 140, 9, false, "");
    RLDraw38 = &LinhaV(B, "RLDraw38", 592, 15, 29);
    RLLabel216 = &Rotulo(B, "RLLabel216", 597, 17, 140, 7, false, "");
    RLLabel216->Visible = false;
    RLLabel85 = &Rotulo(B, "RLLabel85", 305, 32, 432, 6, false,
                        "ESTE CONHECIMENTO DE TRANSPORTE ATENDE À LEGISLAÇÃO DE TRANSPORTE RODOVIÁRIO EM VIGOR",
                        TRLAlignment::taCenter);
  }
  rlb_10_ModRodFracionado->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_10_ModRodFracionadoBeforePrint);

  // 20. Road vehicles of a layout 2.00 full load.
  rlb_11_ModRodLot104 = &Banda(*this, "rlb_11_ModRodLot104", 107);
  {
    TRLBand& B = *rlb_11_ModRodLot104;
    Moldura(B);
    Rotulo(B, "RLLabelConj", 3, 2, 360, 7, true, "IDENTIFICAÇÃO DO CONJ. TRANSPORTADOR");
    Rotulo(B, "RLLabelVale", 374, 2, 360, 7, true, "INFORMAÇÕES REFERENTES AO VALE-PEDÁGIO");
    LinhaV(B, "RLDrawLot", 370, 0, 80);
    const char* caps[] = {"TIPO", "PLACA", "UF", "RNTRC", "CNPJ FORNECEDOR", "NÚMERO COMPROVANTE", "CNPJ RESPONSÁVEL"};
    TRLMemo** memos[] = {&rlmTipo2, &rlmPlaca2, &rlmUF2, &rlmRNTRC2, &rlmCNPJForn, &rlmNumCompra, &rlmCNPJPg};
    const char* nomes[] = {"rlmTipo2", "rlmPlaca2", "rlmUF2", "rlmRNTRC2", "rlmCNPJForn", "rlmNumCompra", "rlmCNPJPg"};
    const double esq[] = {3, 95, 187, 279, 374, 495, 616};
    for (int i = 0; i < 7; ++i) {
      Rotulo(B, std::string("cap_") + nomes[i], esq[i], 14, 88, 7, false, caps[i]);
      *memos[i] = &Memo(B, nomes[i], esq[i], 25, i < 4 ? 88 : 118, 50, 8);
    }
    LinhaH(B, "RLDrawLot2", 0, 80, kLargura);
    Caixa(B, rllNomeMotorista2, "rllNomeMotorista2", "NOME DO MOTORISTA", 0, 80, 250);
    Caixa(B, rllCPFMotorista2, "rllCPFMotorista2", "CPF DO MOTORISTA", 250, 80, 120);
    Caixa(B, rllLacres2, "rllLacres2", "IDENTIFICAÇÃO DOS LACRES EM TRÂNSITO", 370, 80, 372);
  }
  rlb_11_ModRodLot104->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_11_ModRodLot104BeforePrint);

  // 21. Air modal.
  rlb_12_ModAereo = &Banda(*this, "rlb_12_ModAereo", 97);
  {
    TRLBand& B = *rlb_12_ModAereo;
    Moldura(B);
    Rotulo(B, "RLLabelAereo", 0, 2, kLargura, 9, true, "INFORMAÇÕES ESPECÍFICAS DO MODAL AÉREO",
           TRLAlignment::taCenter);
    Caixa(B, rllCaracAdServico, "rllCaracAdServico", "CARACTERISTICAS ADICIONAIS DO SERVIÇO", 0, 15, 300);
    Caixa(B, rllCaracAdTransporte, "rllCaracAdTransporte", "CARACTERISTICAS ADICIONAIS DO TRANSPORTE", 300, 15, 300);
    Caixa(B, rllAWB, "rllAWB", "NÚMERO OPERACIONAL", 600, 15, 142);
    Rotulo(B, "RLLabelTarifa", 3, 40, 200, 7, true, "DADOS DA TARIFA");
    Caixa(B, rllTrecho, "rllTrecho", "TRECHO", 0, 48, 150);
    Caixa(B, rllTarifaCL, "rllTarifaCL", "CL", 150, 48, 60);
    Caixa(B, rllTarifaCodigo, "rllTarifaCodigo", "CÓDIGO", 210, 48, 90);
    Caixa(B, rllTarifaValor, "rllTarifaValor", "VALOR", 300, 48, 100);
    Caixa(B, rllContaCorrente, "rllContaCorrente", "CONTA CORRENTE", 400, 48, 170);
    Caixa(B, rllMinuta, "rllMinuta", "NÚMERO DA MINUTA", 570, 48, 172);
    Caixa(B, rllRetira, "rllRetira", "RETIRA", 0, 72, 60);
    Caixa(B, rllDadosRetira, "rllDadosRetira", "DADOS RELATIVOS A RETIRADA DA CARGA", 60, 72, 440);
    Caixa(B, rllLojaAgenteEmissor, "rllLojaAgenteEmissor", "LOJA OU AGENTE EMISSOR", 500, 72, 242);
  }
  rlb_12_ModAereo->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_12_ModAereoBeforePrint);

  // 22. Water modal.
  rlb_13_ModAquaviario = &Banda(*this, "rlb_13_ModAquaviario", 92);
  {
    TRLBand& B = *rlb_13_ModAquaviario;
    Moldura(B);
    Rotulo(B, "RLLabelAquav", 0, 2, kLargura, 9, true, "DADOS ESPECÍFICOS DO MODAL AQUAVIÁRIO",
           TRLAlignment::taCenter);
    Caixa(B, rllPortoEmbarque, "rllPortoEmbarque", "PORTO DE EMBARQUE", 0, 15, 247);
    Caixa(B, rllPortoDestino, "rllPortoDestino", "PORTO DE DESTINO", 247, 15, 247);
    Caixa(B, rllIndNavioRebocador, "rllIndNavioRebocador", "IDENTIFICAÇÃO DO NAVIO / REBOCADOR", 494, 15, 248);
    Caixa(B, rllBCAFRMM, "rllBCAFRMM", "VR DA B. DE CALC. AFRMM", 0, 40, 185);
    Caixa(B, rllValorAFRMM, "rllValorAFRMM", "VLR DO AFRMM", 185, 40, 185);
    Caixa(B, rllTipoNav, "rllTipoNav", "TIPO DE NAVEGAÇÃO", 370, 40, 186);
    Caixa(B, rllDirecao, "rllDirecao", "DIREÇÃO", 556, 40, 186);
    Caixa(B, rllIndBalsas, "rllIndBalsas", "IDENTIFICAÇÃO DA(S) BALSA(S)", 0, 65, 371);
    Caixa(B, rllIndConteiners, "rllIndConteiners", "IDENTIFICAÇÃO DOS CONTEINERS", 371, 65, 371);
  }
  rlb_13_ModAquaviario->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_13_ModAquaviarioBeforePrint);

  // 23, 24. Rail and pipeline: no content.
  rlb_14_ModFerroviario = &Banda(*this, "rlb_14_ModFerroviario", 7);
  rlb_14_ModFerroviario->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_14_ModFerroviarioBeforePrint);
  rlb_15_ModDutoviario = &Banda(*this, "rlb_15_ModDutoviario", 7);
  rlb_15_ModDutoviario->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_15_ModDutoviarioBeforePrint);
  fModais = {rlb_10_ModRodFracionado, rlb_11_ModRodLot104, rlb_12_ModAereo,
             rlb_13_ModAquaviario,    rlb_14_ModFerroviario, rlb_15_ModDutoviario};

  // 25. Reserved fields.
  rlb_16_DadosExcEmitente = &Banda(*this, "rlb_16_DadosExcEmitente", 69);
  {
    TRLBand& B = *rlb_16_DadosExcEmitente;
    Moldura(B);
    Rotulo(B, "RLLabel7", 3, 2, 490, 8, true, "USO EXCLUSIVO DO EMISSOR DO CT-E");
    rlmObsExcEmitente = &Memo(B, "rlmObsExcEmitente", 3, 14, 492, 12, 9);
    rlmObsExcEmitente->AutoSize = true;
    LinhaV(B, "RLDraw3", 505, 0, 69);
    Rotulo(B, "RLLabel165", 510, 2, 228, 8, true, "RESERVADO AO FISCO");
    rlmObsFisco = &Memo(B, "rlmObsFisco", 510, 14, 228, 12, 9);
    rlmObsFisco->AutoSize = true;
  }
  rlb_16_DadosExcEmitente->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_16_DadosExcEmitenteBeforePrint);

  // 26. Print time and software line.
  rlb_17_Sistema = &Banda(*this, "rlb_17_Sistema", 16);
  RLLabel15 = &Rotulo(*rlb_17_Sistema, "RLLabel15", 0, 2, 354, 8, false, "DATA E HORA DA IMPRESSÃO: ");
  rllblSistema = &Rotulo(*rlb_17_Sistema, "rllblSistema", 355, 2, 387, 8, false, "", TRLAlignment::taRightJustify);
  rlb_17_Sistema->BeforePrint = Handler(&TfrmDACTeRLRetrato::rlb_17_SistemaBeforePrint);
}

int TfrmDACTeRLRetrato::PaginasDeContinuacao() const {
  const int resto = DocumentosDataSet.RecordCount() - kLinhasPagina1;
  return resto <= 0 ? 0 : (resto + kLinhasContinuacao - 1) / kLinhasContinuacao;
}

// ---- report start ----

void TfrmDACTeRLRetrato::RLCTeBeforePrint(TRLReport&, bool&) {
  const TCTe& c = *fpCTe;
  PreencherDocumentos();
  rlb_06_ProdutosPerigosos->Visible = c.infCTeNorm.peri.Count() > 0;
  rlb_06_VeiculosNovos->Visible = c.infCTeNorm.veicNovos.Count() > 0;
  const bool os = c.ide.mod == 67;
  // The federal taxes panel: everything at the foot of the values band.
  for (const auto& ctl : rlb_06_ValorPrestacao->Controls())
    if (ctl->Top >= 117) ctl->Visible = os;
  rlb_06_ValorPrestacao->Height = os ? 144 : 117;
  for (TRLBand* b : fModais) b->Height = 0;
  switch (c.ide.modal) {
    case TModal::mdRodoviario:
      rlb_10_ModRodFracionado->Height = 44;
      if (c.infCTeNorm.rodo.lota == TvkteLotacao::ltSim) rlb_11_ModRodLot104->Height = 107;
      break;
    case TModal::mdAereo: rlb_12_ModAereo->Height = 97; break;
    case TModal::mdAquaviario: rlb_13_ModAquaviario->Height = 92; break;
    default: break;
  }
  Title = "CT-e: " + NumeroNoveDigitos(c.ide.nCT);
  if (rtl::Trim(c.infCTeSupl.qrCodCTe).empty()) {
    // Without the QR code the key and the notice take its column: the rule
    // beside them stops under the modal box so it does not cross them.
    rlsLinhaV07->Height = 26;
    rlsLinhaH03->Width = 427;
    rlbCodigoBarras->Width = rllVariavel1->Width = rllVariavel2->Width = 419;
    imgQRCode->Visible = false;
  } else {
    imgQRCode->Text = c.infCTeSupl.qrCodCTe;
  }
  rllSerie->Caption = std::to_string(c.ide.serie);
  rllNumCte->Caption = NumeroNoveDigitos(c.ide.nCT);
  rlbCodigoBarras->Caption = ExtrairChaveAcesso(c.infCte.Id);
  posicionaCanhoto();
}

void TfrmDACTeRLRetrato::PreencherDocumentos() {
  const TCTe& c = *fpCTe;
  const auto& d = c.infCTeNorm.infDoc;
  const auto& ant = c.infCTeNorm.docAnt.emiDocAnt;
  const bool simp = CTeSimplificado(c);
  const auto titulos = [&](const std::string& ACnpj, const std::string& ASerie) {
    rllTituloCNPJ1->Caption = rllTituloCNPJ2->Caption = ACnpj;
    rllTituloSerie1->Caption = rllTituloSerie2->Caption = ASerie;
  };
  if (d.infNF.Count() > 0 || ant.Count() > 0) titulos("CNPJ/CPF EMITENTE", "SÉRIE/NRO. DOCUMENTO");
  if (!simp) {
    if (d.infNFe.Count() > 0 || ant.Count() > 0 || d.infDCe.Count() > 0) titulos("CHAVE DO DF-e", "");
  } else if (c.det.Count() > 0 && (c.det.Items(0)->infNFe.Count() > 0 || c.det.Items(0)->infDocAnt.Count() > 0)) {
    titulos("CHAVE DA NF-e", "");
  }
  if (d.infOutros.Count() > 0) titulos("CNPJ/CPF EMITENTE", "");

  DocumentosDataSet.Rows.clear();
  fpContaDocumentos = 0;
  const std::string rem = foundation::FormatarCNPJouCPF(c.rem.CNPJCPF);
  Cada(d.infNF, [&](const auto& nf, int) { AdicionarDocumento("NF", rem, nf.serie + "-" + nf.nDoc); });
  Cada(d.infDCe, [&](const auto& e, int) {
    AdicionarDocumento("DC-E " + NumeroDaChave(e.chave), FormatarChaveAcesso(e.chave), "");
  });
  const auto nfe = [&](const std::string& AChave) {
    AdicionarDocumento("NF-E " + NumeroDaChave(AChave), FormatarChaveAcesso(AChave), "");
  };
  if (simp)
    Cada(c.det, [&](const auto& det, int) { Cada(det.infNFe, [&](const auto& e, int) { nfe(e.chave); }); });
  else
    Cada(d.infNFe, [&](const auto& e, int) { nfe(e.chave); });
  Cada(d.infOutros, [&](const auto& o, int) {
    switch (o.tpDoc) {
      case TvkteTipoDocumento::tdDeclaracao: AdicionarDocumento("DECLAR", rem, "N. Doc.: " + o.nDoc); break;
      case TvkteTipoDocumento::tdDutoviario: AdicionarDocumento("DUTO", rem, "Dutoviário Doc.: " + o.nDoc); break;
      case TvkteTipoDocumento::tdCFeSAT: AdicionarDocumento("CF-e SAT ", rem, "CF-e SAT.: " + o.nDoc); break;
      case TvkteTipoDocumento::tdNFCe: {
        const std::string chave = rtl::Trim(o.descOutros);
        AdicionarDocumento(std::string(fpContaDocumentos % 2 == 0 ? "NFC-e " : "NFC-E ") + NumeroDaChave(chave),
                           FormatarChaveAcesso(chave), "");
        break;
      }
      case TvkteTipoDocumento::tdOutros:
        AdicionarDocumento("Outros", rem, rtl::Trim(o.descOutros).substr(0, 25) + " Doc.: " + o.nDoc);
        break;
    }
  });
  AdicionarDocumentosAnteriores();
  Cada(c.infCTeNorm.infServVinc.infCTeMultimodal, [&](const auto& m, int) {
    AdicionarDocumento(fpContaDocumentos % 2 == 0 ? "CTE-E" : "CT-E", FormatarChaveAcesso(m.chCTeMultimodal), "");
  });
  DocumentosDataSet.SetRecNo(DocumentosDataSet.RecordCount() > 0 ? 1 : 0);
}

// ---- receipt ----

void TfrmDACTeRLRetrato::posicionaCanhoto() {
  if (fpDACTe->PosCanhotoLayout == TPosReciboLayout::prlPadrao) {
    if (fpDACTe->ExibeResumoCanhoto) {
      // The summary gets a line of its own under the boxes.
      rlb_01_Recibo->Height = 84;
      rllResumoCanhotoCTe->Top = 72;
    }
    CanhotoDesabilita(*rlb_01_ReciboBarra);
    Canhoto(*rlb_01_Recibo);
  } else {
    CanhotoDesabilita(*rlb_01_Recibo);
    ConfigurarCanhotoBarra();
    ConfigurarRLBarcode();
    Canhoto(*rlb_01_ReciboBarra);
  }
}

void TfrmDACTeRLRetrato::CanhotoDesabilita(TRLBand& ABand) {
  ABand.Visible = false;
  ABand.Height = 0;
}

void TfrmDACTeRLRetrato::Canhoto(TRLBand& ABand) {
  switch (fpDACTe->PosCanhoto) {
    case TPosRecibo::prCabecalho:
      ABand.BandType = rlb_DivisaoRecibo->BandType = TRLBandType::btHeader;
      // Receipt first, then the dotted line.
      MoveBand(*rlb_DivisaoRecibo, &ABand);
      break;
    case TPosRecibo::prRodape:
      ABand.BandType = rlb_DivisaoRecibo->BandType = TRLBandType::btFooter;
      MoveBand(ABand, rlb_DivisaoRecibo);
      break;
    case TPosRecibo::prEsquerda: break;
  }
}

void TfrmDACTeRLRetrato::ConfigurarCanhotoBarra() {
  rlb_01_ReciboBarra->Height = 65 + (fpDACTe->ExibeResumoCanhoto ? 20 : 0);
}

void TfrmDACTeRLRetrato::ConfigurarRLBarcode() {
  rlBarraiCanhoto->Height = rlb_01_ReciboBarra->Height;
  RLBarraRecebemosDe->Top = rlBarraiCanhoto->Top + 1;
  RLBarraRecebemosDe->Font = rllRecebemosDe->Font;
  RLBarraRecebemosDe->Lines = {rllRecebemosDe->Caption};
  rlBarraiCanhoto1->Top = RLBarraResumo->Top + 10;
  RLBarraBarcode->Caption = rlbCodigoBarras->Caption;
  RLBarraBarcode->Height = rlbCodigoBarras->Height;
  double y;
  if (fpDACTe->ExibeResumoCanhoto) {
    RLBarraResumo->Top = RLBarraRecebemosDe->Top + 15;
    rlBarraiCanhoto1->Top = RLBarraResumo->Top + 20;
    y = std::trunc(rlBarraiCanhoto1->Top * 0.5) - 5;
    // The summary goes in the line the bar layout keeps for it.
    RLBarraResumo->Lines = {ResumoCanhoto()};
  } else {
    y = rlBarraiCanhoto->Top + 1;
  }
  const double x = 530;
  rlBarraDataRecebimento->Top = rlBarraIdentificacao->Top = rlBarraiCanhoto1->Top + 1;
  RLBarraBarcode->Top = rlBarraiCanhoto1->Top + 3;
  rlBarraiCanhoto1->Width = rlBarraiCanhoto->Width;
  rlBarraiCanhoto2->Top = rlBarraiCanhoto1->Top;
  rlBarraiCanhoto2->Height = (rlBarraiCanhoto->Top + rlBarraiCanhoto->Height) - rlBarraiCanhoto1->Top;
  rlBarraiCanhoto3->Height = (rlBarraiCanhoto->Top + rlBarraiCanhoto->Height) - rlBarraiCanhoto3->Top;
  RLBarraBarcode->Left = rlBarraiCanhoto3->Left + 3;
  rllBarraCTe->Left = x - 80;
  rllBarraCTe->Top = y;
  rlBarraNumero->Left = x - 40;
  rlBarraNumero->Top = y;
  rlBarraNumero->Caption = rllNumCte->Caption;
  rlBarraSERIE->Left = x + 70;
  rlBarraSERIE->Top = y;
  rlBarraSERIE->Caption = rllSerie->Caption;
  rlBarraiCanhoto3->Left = rllBarraCTe->Left - 3;
  RLBarraBarcode->Left = rlBarraiCanhoto3->Left + 3;
  RLBarraBarcode->Width = kLargura - RLBarraBarcode->Left - 3;
}

std::string TfrmDACTeRLRetrato::ResumoCanhoto() const {
  const TCTe& c = *fpCTe;
  std::string tomador;
  if (!c.ide.toma4.xNome.empty()) {
    tomador = c.ide.toma4.xNome;
  } else {
    switch (c.ide.toma3.toma) {
      case TvkteTomador::tmRemetente: tomador = c.rem.xNome; break;
      case TvkteTomador::tmExpedidor: tomador = c.exped.xNome; break;
      case TvkteTomador::tmRecebedor: tomador = c.receb.xNome; break;
      case TvkteTomador::tmDestinatario: tomador = c.dest.xNome; break;
      default: break;
    }
  }
  return "EMIT: " + c.emit.xNome + " - " + "EMISSÃO: " + foundation::FormatDateBr(c.ide.dhEmi, "DD/MM/YYYY") +
         "  -  TOMADOR: " + tomador + " - VALOR A RECEBER: R$ " +
         fpDACTe->FormatarValorUnitario(c.vPrest.vRec.ToDouble());
}

void TfrmDACTeRLRetrato::rlb_DivisaoReciboBeforePrint(TRLBand&, bool& PrintIt) { PrintIt = PageNumber() == 1; }

void TfrmDACTeRLRetrato::rlb_01_ReciboBarraBeforePrint(TRLBand&, bool& PrintIt) { PrintIt = PageNumber() == 1; }

void TfrmDACTeRLRetrato::rlb_01_ReciboBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  PrintIt = PageNumber() == 1 && c.ide.modal != TModal::mdAereo;
  const auto t = c.ide.tpCTe;
  if (t != TvkteTipoCTe::tcNormal && t != TvkteTipoCTe::tcComplemento && t != TvkteTipoCTe::tcCTeSimp) PrintIt = false;
  rllSerie2->Caption = std::to_string(c.ide.serie);
  rllNumCTe2->Caption = NumeroNoveDigitos(c.ide.nCT);
  if (c.ide.mod == 67) rlLabel140->Caption = "CT-E OS";
  if (fpDACTe->ExibeResumoCanhoto) {
    // The summary prints in the receipt's summary line.
    rllResumoCanhotoCTe->Caption = ResumoCanhoto();
    rllResumoCanhotoCTe->Visible = true;
  }
  if (!PrintIt && PageNumber() == 1) Sender.Height = 0;
}

void TfrmDACTeRLRetrato::rlb_01_Recibo_AereoBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  const auto t = c.ide.tpCTe;
  PrintIt = PageNumber() == 1 && c.ide.modal == TModal::mdAereo &&
            (t == TvkteTipoCTe::tcNormal || t == TvkteTipoCTe::tcComplemento);
  if (!PrintIt) Sender.Height = 0;
}

// ---- header ----

void TfrmDACTeRLRetrato::rlb_02_CabecalhoBeforePrint(TRLBand&, bool&) {
  const TCTe& c = *fpCTe;
  TRoraVEdOVIViRA& R = *fpDACTe;
  if (!TDFeReportFortes::CarregarLogo(*rliLogo, R.Logo())) {
    rlmDadosEmitente->Left = rlmEmitente->Left;
    rlmDadosEmitente->Width = rlmEmitente->Width;
  }
  if (!R.MarcadAgua.empty() && rtl::FileExists(R.MarcadAgua)) {
    rliMarcadAgua->LoadFromFile(R.MarcadAgua);
    rliMarcadAgua->Visible = true;
  }
  if (R.ExpandeLogoMarca()) {
    rlmEmitente->Visible = rlmDadosEmitente->Visible = false;
    rliLogo->SetBounds(2, 3, 311, 121);
    TDFeReportFortes::AjustarLogo(*rliLogo, R.ExpandeLogoMarcaConfig());
  } else {
    rlmEmitente->Visible = rlmDadosEmitente->Visible = true;
    rlmEmitente->Lines = {c.emit.xNome};
    const auto& e = c.emit.enderEmit;
    rlmDadosEmitente->Lines.clear();
    rlmDadosEmitente->Lines.push_back(e.xLgr + (e.nro != "0" ? ", " + e.nro : std::string()));
    if (!e.xCpl.empty()) rlmDadosEmitente->Lines.push_back(e.xCpl);
    if (!e.xBairro.empty()) rlmDadosEmitente->Lines.push_back(e.xBairro);
    rlmDadosEmitente->Lines.push_back("CEP: " + foundation::FormatarCEP(e.CEP) + " - " + e.xMun + " - " + e.UF);
    rlmDadosEmitente->Lines.push_back("CNPJ: " + foundation::FormatarCNPJ(c.emit.CNPJ));
    rlmDadosEmitente->Lines.push_back("INSCRIÇÃO ESTADUAL: " + c.emit.IE);
    rlmDadosEmitente->Lines.push_back("TELEFONE: " + foundation::FormatarFone(e.fone));
    if (!rtl::Trim(R.Site()).empty()) rlmDadosEmitente->Lines.push_back("SITE: " + R.Site());
    if (!rtl::Trim(R.Email()).empty()) rlmDadosEmitente->Lines.push_back("E-MAIL: " + R.Email());
  }
  rllModal->Caption = ModalToDescStr(c.ide.modal);
  rllModelo->Caption = std::to_string(c.ide.mod);
  rllEmissao->Caption = foundation::FormatDateTimeBr(c.ide.dhEmi);
  rllChave->Caption = FormatarChaveAcesso(ExtrairChaveAcesso(c.infCte.Id));
  rllTipoCte->Caption = TipoCTeToDescStr(c.ide.tpCTe);
  rllTipoServico->Caption = TpServToDescStr(c.ide.tpServ);
  if (c.infCte.versao >= 3) {
    cabecalhoVersao30();
  } else {
    rllTomaServico->Caption =
        TpTomadorToDescStr(!c.ide.toma4.xNome.empty() ? c.ide.toma4.toma : c.ide.toma3.toma);
    rllFormaPagamento->Caption = TpFormaPagamentoToDescStr(c.ide.forPag);
  }
  rllVariavel2->Caption = "Autorizadora, ou em " + R.SiteConsulta;
  const auto protocolo = [&] {
    rllVariavel1->Visible = rllVariavel2->Visible = true;
    RLBarcode1->Visible = false;
    switch (c.procCTe.cStat) {
      case 100: rllDescricao->Caption = "PROTOCOLO DE AUTORIZAÇÃO DE USO"; break;
      case 101: rllDescricao->Caption = "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO"; break;
      case 110: rllDescricao->Caption = "PROTOCOLO DE DENEGAÇÃO DE USO"; break;
      default: break;
    }
    rllProtocolo->Caption =
        c.procCTe.nProt + "   " +
        (c.procCTe.dhRecbto != 0 ? rtl::DateTimeToStr(c.procCTe.dhRecbto) : std::string());
  };
  const auto contingencia = [&] {
    rllVariavel1->Visible = rllVariavel2->Visible = false;
    const std::string dados = R.ViriZIR != nullptr ? R.ViriZIR->GerarChaveContingencia(c) : std::string();
    RLBarcode1->Visible = true;
    RLBarcode1->Caption = dados;
    rllDescricao->Caption = "DADOS DO CT-E";
    rllProtocolo->Caption = FormatarChaveAcesso(dados);
  };
  switch (c.ide.tpEmis) {
    case TVozuTipoEmissao::teNormal:
    case TVozuTipoEmissao::teSCAN:
    case TVozuTipoEmissao::teSVCRS:
    case TVozuTipoEmissao::teSVCSP: protocolo(); break;
    case TVozuTipoEmissao::teContingencia:
    case TVozuTipoEmissao::teFSDA:
      if (Autorizado(c.procCTe.cStat))
        protocolo();
      else
        contingencia();
      break;
    case TVozuTipoEmissao::teDPEC: contingencia(); break;
    default: break;
  }
  rllInscSuframa->Caption = c.dest.ISUF;
  if (c.ide.mod == 67) {
    RLLabel17->Caption = "DACTE OS";
    RLLabel18->Caption = "Documento Auxiliar do Conhecimento de Transporte Eletrônico para Outros Serviços";
  }
}

void TfrmDACTeRLRetrato::cabecalhoVersao30() {
  const TCTe& c = *fpCTe;
  if (c.ide.mod == 67) {
    RLLabel28->Caption = "CÓDIGO FISCAL DE OPERAÇÕES E PRESTAÇÕES - NATUREZA DA OPERAÇÃO";
    RLLabel78->Caption = "";
    rllTomaServico->Caption = rtl::FormatFloat("0000", c.ide.CFOP) + " - " + c.ide.natOp;
    rllTomaServico->Width = 320;
    rllFormaPagamento->Caption = "";
  } else {
    RLLabel28->Caption = "INDICADOR DO CT-E GLOBALIZADO";
    RLLabel78->Caption = "INFORMAÇÕES DO CT-E GLOBALIZADO";
    if (c.ide.indGlobalizado == TIndicador::tiNao) {
      rllTomaServico->Caption = "NÃO";
    } else {
      rllTomaServico->Caption = "SIM";
      if (!rtl::Trim(c.infCTeNorm.infGlobalizado.xObs).empty())
        rllFormaPagamento->Caption = c.infCTeNorm.infGlobalizado.xObs;
    }
  }
}

// ---- parties ----

namespace {

template <typename TParte>
void PreencherParte(TfrmDACTeRLRetrato::TBlocoParte& B, const TParte& P, const cte::TEndereco& E) {
  B.Razao->Caption = P.xNome;
  B.Endereco1->Caption = E.xLgr + ", " + E.nro;
  if (B.Endereco2 != nullptr) B.Endereco2->Caption = E.xCpl + " - " + E.xBairro;
  B.CEP->Caption = foundation::FormatarCEP(E.CEP);
  B.Mun->Caption = E.xMun + " - " + E.UF;
  B.Pais->Caption = E.xPais;
  B.Cnpj->Caption = foundation::FormatarCNPJouCPF(P.CNPJCPF);
  B.InscEst->Caption = P.IE;
  B.Fone->Caption = foundation::FormatarFone(P.fone);
}

// The taker's block: the address on one line.
template <typename TParte>
void PreencherTomador(TfrmDACTeRLRetrato::TBlocoParte& B, const TParte& P, const cte::TEndereco& E) {
  PreencherParte(B, P, E);
  B.Endereco1->Caption = E.xLgr + ", " + E.nro + " - " + E.xCpl + " - " + E.xBairro;
}

}  // namespace

void TfrmDACTeRLRetrato::rlb_03_DadosDACTeBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  if (c.ide.mod == 67 || CTeSimplificado(c)) {
    PreencherValores();
    Desligar(Sender, PrintIt);
    return;
  }
  PrintIt = PrimeiraPagina();
  if (!PrintIt) return;
  rllNatOperacao->Caption = rtl::FormatFloat("0000", c.ide.CFOP) + " - " + c.ide.natOp;
  rllOrigPrestacao->Caption = c.ide.xMunIni + " - " + c.ide.UFIni + " - " + rtl::FormatFloat("000", c.ide.cMunIni);
  rllDestPrestacao->Caption = c.ide.xMunFim + " - " + c.ide.UFFim + " - " + rtl::FormatFloat("000", c.ide.cMunFim);
  PreencherParte(fRemet, c.rem, c.rem.enderReme);
  PreencherParte(fDest, c.dest, c.dest.enderDest);
  if (!c.exped.xNome.empty()) PreencherParte(fExped, c.exped, c.exped.enderExped);
  if (!c.receb.xNome.empty()) PreencherParte(fReceb, c.receb, c.receb.enderReceb);
  if (c.ide.toma4.xNome.empty()) {
    switch (c.ide.toma3.toma) {
      case TvkteTomador::tmRemetente: PreencherTomador(fToma, c.rem, c.rem.enderReme); break;
      case TvkteTomador::tmExpedidor: PreencherTomador(fToma, c.exped, c.exped.enderExped); break;
      case TvkteTomador::tmRecebedor: PreencherTomador(fToma, c.receb, c.receb.enderReceb); break;
      case TvkteTomador::tmDestinatario: PreencherTomador(fToma, c.dest, c.dest.enderDest); break;
      default: break;
    }
  } else {
    PreencherTomador(fToma, c.ide.toma4, c.ide.toma4.enderToma);
  }
  PreencherValores();
}

void TfrmDACTeRLRetrato::rlb_03_DadosDACTe_OSBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  if (c.ide.mod != 67 && !CTeSimplificado(c)) {
    Desligar(Sender, PrintIt);
    return;
  }
  PrintIt = PrimeiraPagina();
  if (PrintIt) tomadorMod67();
}

void TfrmDACTeRLRetrato::tomadorMod67() {
  const TCTe& c = *fpCTe;
  if (CTeSimplificado(c)) {
    rllOrigPrestacao1->Caption = c.ide.UFIni;
    rllDestPrestacao1->Caption = c.ide.UFFim;
  } else {
    rllOrigPrestacao1->Caption =
        c.ide.xMunIni + " - " + c.ide.UFIni + " - " + rtl::FormatFloat("000", c.ide.cMunIni);
    rllDestPrestacao1->Caption =
        c.ide.xMunFim + " - " + c.ide.UFFim + " - " + rtl::FormatFloat("000", c.ide.cMunFim);
  }
  std::string percurso;
  Cada(c.ide.infPercurso, [&](const auto& p, int i) { percurso += (i > 0 ? " - " : "") + p.UFPer; });
  rllPercursoVeiculo->Caption = percurso;
  PreencherTomador(fToma1, c.toma, c.toma.enderToma);
}

// ---- cargo, values, taxes ----

void TfrmDACTeRLRetrato::PreencherValores() {
  const TCTe& c = *fpCTe;
  const bool simp = CTeSimplificado(c);
  const cte::TInfCarga& carga = simp ? c.infCarga : c.infCTeNorm.infCarga;
  rllProdPredominante->Caption = carga.proPred;
  rllOutrasCaracCarga->Caption = carga.xOutCat;
  rllVlrTotalMerc->Caption = Fmt(carga.vCarga.ToDouble(), "###,###,###,###,##0.00");
  for (TRLMemo* m : rlmQtdUnidMedida) m->Lines.clear();
  for (TRLMemo* m : {rlmNomeSeguradora, rlmRespSeguroMerc, rlmNroApolice, rlmNroAverbacao}) m->Lines.clear();
  for (int i = 0; i < 3; ++i) rlmCompNome[i]->Lines.clear(), rlmCompValor[i]->Lines.clear();
  Cada(carga.infQ, [&](const auto& q, int) {
    const double qtd = q.qCarga.ToDouble();
    switch (q.cUnid) {
      case TUnidMed::uM3: AdicionarLinha(*rlmQtdUnidMedida[3], Fmt(qtd, ",0.0000")); break;
      case TUnidMed::uKG:
      case TUnidMed::uTON: {
        const std::string v = Fmt(q.cUnid == TUnidMed::uTON ? qtd * 1000 : qtd, ",0.0000");
        const std::string tp = rtl::UpperCase(rtl::Trim(q.tpMed));
        const int col = tp == "PESO BRUTO" ? 0 : (tp == "PESO BASE DE CALCULO" || tp == "PESO BC") ? 1 : 2;
        AdicionarLinha(*rlmQtdUnidMedida[col], v);
        break;
      }
      default:
        AdicionarLinha(*rlmQtdUnidMedida[4],
                       q.tpMed + ": " + Fmt(qtd, ",0.0000") + " " + forms::UnidMedToDescStr(q.cUnid));
        break;
    }
  });
  double alto = 0;
  for (TRLMemo* m : rlmQtdUnidMedida) alto = std::max(alto, AlturaMemo(*m));
  rlb_04_DadosNotaFiscal->Height = std::max(alto + 40, 50.0);
  Cada(c.infCTeNorm.seg, [&](const auto& s, int) {
    AdicionarLinha(*rlmNomeSeguradora, s.xSeg);
    AdicionarLinha(*rlmRespSeguroMerc, TpRspSegToDescStr(s.respSeg));
    AdicionarLinha(*rlmNroApolice, s.nApol);
    AdicionarLinha(*rlmNroAverbacao, s.nAver);
  });
  if (simp) {
    Cada(c.det, [&](const auto& d, int) { PreencherComponentes(d.Comp, rlmCompNome, rlmCompValor); });
    rllVlrTotServico->Caption = Fmt(c.total.vTPrest.ToDouble(), "#,###,###,###,##0.00");
    rllVlrTotReceber->Caption = Fmt(c.total.vTRec.ToDouble(), "#,###,###,###,##0.00");
  } else {
    PreencherComponentes(c.vPrest.Comp, rlmCompNome, rlmCompValor);
    rllVlrTotServico->Caption = Fmt(c.vPrest.vTPrest.ToDouble(), "#,###,###,###,##0.00");
    rllVlrTotReceber->Caption = Fmt(c.vPrest.vRec.ToDouble(), "#,###,###,###,##0.00");
  }
  PreencherICMS(*rllSitTrib, *rllBaseCalc, *rllAliqICMS, *rllVlrICMS, *rllRedBaseCalc, *rllICMS_ST);
  if (c.ide.mod == 67) {
    const auto& f = c.imp.infTribFed;
    const char* M = "#,###,###,###,##0.00";
    rlblVlrPIS->Caption = Fmt(f.vPIS.ToDouble(), M);
    rlblVlrCOFINS->Caption = Fmt(f.vCOFINS.ToDouble(), M);
    rlblVlrIR->Caption = Fmt(f.vIR.ToDouble(), M);
    rlblVlrINSS->Caption = Fmt(f.vINSS.ToDouble(), M);
    rlblVlrCSLL->Caption = Fmt(f.vCSLL.ToDouble(), M);
  }
}

void TfrmDACTeRLRetrato::rlb_04_DadosNotaFiscalBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  const auto t = c.ide.tpCTe;
  const bool liga = (t == TvkteTipoCTe::tcNormal || t == TvkteTipoCTe::tcSubstituto || CTeSimplificado(c)) &&
                    c.ide.mod != 67;
  if (!liga) return Desligar(Sender, PrintIt);
  PrintIt = PrimeiraPagina();
  dadosNotaFiscalVersao30();
}

void TfrmDACTeRLRetrato::dadosNotaFiscalVersao30() {
  const bool v2 = fpCTe->infCte.versao < 3;
  for (const auto& ctl : rlb_04_DadosNotaFiscal->Controls())
    if (ctl->Name.rfind("rlmSeg", 0) == 0 || ctl->Name.rfind("cap_seg", 0) == 0) ctl->Visible = v2;
  if (!v2) {
    const double esq[] = {5, 118, 232, 341, 456};
    for (int i = 0; i < 5; ++i) {
      rlmQtdUnidMedida[i]->Left = esq[i];
      rlmQtdUnidMedida[i]->Width = i < 4 ? 100 : 280;
      if (auto* cap = rlb_04_DadosNotaFiscal->FindControl("cap_rlmQtdUnidMedida" + std::to_string(i + 1))) {
        cap->Left = esq[i];
        cap->Width = i < 4 ? 100 : 280;
      }
    }
  }
}

void TfrmDACTeRLRetrato::rlb_05_ComplementoBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  if (c.ide.tpCTe != TvkteTipoCTe::tcComplemento) return Desligar(Sender, PrintIt);
  PrintIt = PrimeiraPagina();
  rlmComplChave1->Lines.clear();
  rlmComplChave2->Lines.clear();
  if (c.infCte.versao <= 3) {
    AdicionarLinha(*rlmComplChave1, c.infCteComp.chCTe);
  } else {
    Cada(c.infCteCompLista,
         [&](const auto& k, int i) { AdicionarLinha(i % 2 == 0 ? *rlmComplChave1 : *rlmComplChave2, k.chCTe); });
  }
}

void TfrmDACTeRLRetrato::rlb_06_ProdutosPerigososBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  if (c.infCTeNorm.peri.Count() == 0) return Desligar(Sender, PrintIt);
  PrintIt = PrimeiraPagina();
  TRLMemo* memos[] = {rlmNumONU, rlmNomeApropriado, rlmClasse, rlmGrupoEmbalagem, rlmQtdeProduto};
  for (TRLMemo* m : memos) m->Lines.clear();
  Cada(c.infCTeNorm.peri, [&](const auto& p, int) {
    AdicionarLinha(*rlmNumONU, p.nONU);
    AdicionarLinha(*rlmNomeApropriado, p.xNomeAE);
    AdicionarLinha(*rlmClasse, p.xClaRisco);
    AdicionarLinha(*rlmGrupoEmbalagem, p.grEmb);
    AdicionarLinha(*rlmQtdeProduto, p.qTotProd);
  });
  double alto = 0;
  for (TRLMemo* m : memos) alto = std::max(alto, AlturaMemo(*m));
  Sender.Height = std::max(83.0, 27 + alto + 4);
}

void TfrmDACTeRLRetrato::rlb_CTeOS_PrestacaoServicoBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  if (c.ide.mod != 67) return Desligar(Sender, PrintIt);
  const double qtd = c.infCTeNorm.infServico.qCarga.ToDouble();
  rlDocOrig_tpDoc3->Lines = {"  " + (qtd != 0 ? Fmt(qtd, ",0.0000") : std::string()) + std::string(25, ' ') +
                             c.infCTeNorm.infServico.xDescServ};
  Sender.Height = 27 + AlturaMemo(*rlDocOrig_tpDoc3) + 4;
}

void TfrmDACTeRLRetrato::rlb_06_ValorPrestacaoBeforePrint(TRLBand&, bool& PrintIt) {
  PrintIt = PrimeiraPagina() && !bValorPrestImpresso;
  const bool v3 = fpCTe->infCte.versao >= 3;
  RLLabel58->Visible = rllICMS_ST->Visible = RLDraw26->Visible = !v3;
  RLDraw25->Left = v3 ? 650 : 586;
  RLLabel53->Left = rllRedBaseCalc->Left = v3 ? 654 : 590;
}

// ---- documents ----

void TfrmDACTeRLRetrato::rlb_07_HeaderItensBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  const auto t = c.ide.tpCTe;
  const bool liga = (t == TvkteTipoCTe::tcNormal || t == TvkteTipoCTe::tcComplemento ||
                     t == TvkteTipoCTe::tcSubstituto || CTeSimplificado(c)) &&
                    c.ide.mod != 67;
  if (!liga) return Desligar(Sender, PrintIt);
  rlDocOrig_tpDoc1->Lines.clear();
  rlDocOrig_tpDoc2->Lines.clear();
  TRLDataSet& ds = DocumentosDataSet;
  int primeiro, limite;
  if (PrimeiraPagina()) {
    primeiro = 1;
    limite = kLinhasPagina1;
  } else {
    // Each continuation page starts on a page of its own.
    NewPage();
    primeiro = kLinhasPagina1 + 1 + (RecNo() - 2) * kLinhasContinuacao;
    limite = kLinhasContinuacao;
    nLinhasDoc = 0;
  }
  const auto linha = [](const std::vector<std::string>& AReg, std::size_t AIni) {
    const std::string& cnpj = AReg[AIni + 1];
    return Padded(AReg[AIni], 33) + Padded(cnpj, foundation::LengthNativeString(cnpj) <= 18 ? 20 : 54) +
           AReg[AIni + 2];
  };
  int n = 0;
  for (int r = primeiro; r <= ds.RecordCount() && n < limite; ++r, ++n) {
    ds.SetRecNo(r);
    const auto& reg = ds.Rows[static_cast<std::size_t>(r - 1)];
    if (!reg[0].empty()) AdicionarLinha(*rlDocOrig_tpDoc1, linha(reg, 0));
    if (!reg[3].empty()) AdicionarLinha(*rlDocOrig_tpDoc2, linha(reg, 3));
    if (!PrimeiraPagina()) ++nLinhasDoc;
  }
  if (!PrimeiraPagina() && n == 0) {
    PrintIt = false;
    return;
  }
  const double linhas = static_cast<double>(std::max(rlDocOrig_tpDoc1->Lines.size(), rlDocOrig_tpDoc2->Lines.size()));
  rlDocOrig_tpDoc1->Height = rlDocOrig_tpDoc2->Height = std::max(linhas * 12 + 10, 50.0);
  Sender.Height = rlDocOrig_tpDoc1->Top + rlDocOrig_tpDoc1->Height + 4;
  rld_07_headerItens->Height = Sender.Height - 15;
}

void TfrmDACTeRLRetrato::rlb_07_HeaderItensAfterPrint(TRLBand&) { bHeaderItensImpresso = true; }

void TfrmDACTeRLRetrato::rlb_Cte_Anulado_SubstituidoBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  const auto t = c.ide.tpCTe;
  if (t != TvkteTipoCTe::tcAnulacao && t != TvkteTipoCTe::tcSubstituto) return Desligar(Sender, PrintIt);
  rlChaveCteSerAnulSubst->Lines.clear();
  rlChaveCteAnulacao->Lines.clear();
  const std::string prefixo = c.ide.mod == 67 ? "CT-E OS" : "CT-E";
  const auto legenda = [&](const std::string& ASufixo) {
    return Padded("NÚMERO", 24) + "CHAVE  " + prefixo + ASufixo;
  };
  const auto chave = [](const std::string& AChave) {
    return Padded(NumeroDaChave(AChave), 17) + FormatarChaveAcesso(AChave);
  };
  if (t == TvkteTipoCTe::tcAnulacao) {
    rlblChaveCteSubstituido->Caption = legenda("  ANUALADO");
    AdicionarLinha(*rlChaveCteSerAnulSubst, chave(c.infCteAnu.chCte));
  } else {
    rlblChaveCteSubstituido->Caption = legenda("  SUBSTITUÍDO");
    AdicionarLinha(*rlChaveCteSerAnulSubst, chave(c.infCTeNorm.infCteSub.chCte));
    rlblChaveCteAnulacao->Visible = true;
    rlblChaveCteAnulacao->Caption = legenda("  DE ANULAÇÃO");
    AdicionarLinha(*rlChaveCteAnulacao, chave(c.infCTeNorm.infCteSub.refCteAnu));
  }
}

void TfrmDACTeRLRetrato::rlb_Fluxo_CargaBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  rllSiglaPassagem->Lines.clear();
  if (c.infCte.versao < 3 || c.ide.mod == 67 || c.ide.modal != TModal::mdAereo) return Desligar(Sender, PrintIt);
  PrintIt = PrimeiraPagina();
  rllSiglaOrigem->Caption = c.compl_.fluxo.xOrig;
  rllSiglaDestino->Caption = c.compl_.fluxo.xDest;
  Cada(c.compl_.fluxo.pass, [&](const auto& p, int) { AdicionarLinha(*rllSiglaPassagem, p.xPass); });
  Sender.Height = std::max(44.0, rllSiglaPassagem->Top + AlturaMemo(*rllSiglaPassagem) + 4);
}

// ---- observations, vehicles, insurance, reserved fields, footer ----

namespace {

// The marker the component uses for line breaks, turned into lines.
void QuebrarLinhas(TRLMemo& AMemo, const std::string& AMarca) {
  std::string texto = AMemo.GetText();
  if (!AMarca.empty()) texto = rtl::StringReplace(texto, AMarca, "\n", rtl::rfReplaceAll);
  AMemo.SetText(texto);
}

}  // namespace

void TfrmDACTeRLRetrato::rlb_09_ObsBeforePrint(TRLBand& Sender, bool& PrintIt) {
  PrintIt = PrimeiraPagina();
  if (!PrintIt) return;
  const TCTe& c = *fpCTe;
  TRoraVEdOVIViRA& R = *fpDACTe;
  rlmObs->Lines.clear();
  rlmObs->SetText(TrocarBR(c.compl_.xObs));
  const auto te = c.ide.tpEmis;
  if ((te == TVozuTipoEmissao::teContingencia || te == TVozuTipoEmissao::teDPEC || te == TVozuTipoEmissao::teFSDA) &&
      !Autorizado(c.procCTe.cStat))
    AdicionarLinha(*rlmObs, "DACTE em Contingência - Impresso em decorrência de problemas técnicos.");
  if (te == TVozuTipoEmissao::teDPEC && R.EPECEnviado)
    AdicionarLinha(*rlmObs, "EPEC regularmente recebida pela Receita Federal do Brasil");
  QuebrarLinhas(*rlmObs, R.CaractereQuebraDeLinha());
  rllMsgTeste->Visible = false;
  const auto mostrar = [&](const std::string& ATexto) {
    rllMsgTeste->Caption = ATexto;
    rllMsgTeste->Visible = true;
  };
  if (c.ide.tpAmb == TVozuTipoAmbiente::taHomologacao) {
    if (rlmObs->Lines.size() < 5)
      while (rlmObs->Lines.size() < 6) rlmObs->Lines.emplace_back();
    mostrar(c.procCTe.nProt.empty() ? "CT-e NÃO ENVIADO, SEM VALOR FISCAL - HOMOLOGAÇÃO"
                                    : "CT-e SEM VALOR FISCAL - AMBIENTE DE HOMOLOGAÇÃO");
  } else if (c.procCTe.cStat < 1) {
    // Without a status the CT-e was not authorised, with or without a
    // protocol number.
    mostrar("CT-e NÃO ENVIADO, SEM VALOR FISCAL");
  } else {
    if (c.procCTe.cStat == 101 || R.Cancelada) mostrar("CT-e CANCELADO");
    if (c.procCTe.cStat == 110) mostrar("CT-e DENEGADO");
    if (!Autorizado(c.procCTe.cStat)) mostrar(c.procCTe.xMotivo);
  }
  Sender.Height = rlmObs->Top + AlturaMemo(*rlmObs) + 6;
  if (rllMsgTeste->Visible && Sender.Height < 68) Sender.Height = 68;
  Sender.Height = std::max(Sender.Height, 40.0);
}

void TfrmDACTeRLRetrato::rlb_06_VeiculosNovosBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  if (c.infCTeNorm.veicNovos.Count() == 0) return Desligar(Sender, PrintIt);
  PrintIt = PrimeiraPagina();
  for (TRLMemo* m : {CHASSI, COR, MODELO, VUNIT, VFRETE}) m->Lines.clear();
  Cada(c.infCTeNorm.veicNovos, [&](const auto& v, int) {
    AdicionarLinha(*CHASSI, v.chassi);
    AdicionarLinha(*COR, v.cCor + " - " + v.xCor);
    AdicionarLinha(*MODELO, v.cMod);
    AdicionarLinha(*VUNIT, foundation::FloatToString(v.vUnit.ToDouble(), ','));
    AdicionarLinha(*VFRETE, foundation::FloatToString(v.vFrete.ToDouble(), ','));
  });
  Sender.Height = CHASSI->Top + AlturaMemo(*CHASSI) + 5;
}

void TfrmDACTeRLRetrato::rlb_Dados_SeguradoraBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  if (c.ide.mod != 67 && c.ide.modal != TModal::mdMultimodal) return Desligar(Sender, PrintIt);
  for (TRLMemo* m : {rllResponsavelSeguro, rllNomeSeguradora, rllApolice}) m->Lines.clear();
  Cada(c.infCTeNorm.seg, [&](const auto& s, int) {
    static const char* const kResp[] = {"Remetente", "Expedidor", "Recebedor", "Destinatário", "Emitente", "Tomador"};
    const int i = static_cast<int>(s.respSeg);
    AdicionarLinha(*rllResponsavelSeguro, i >= 0 && i < 6 ? kResp[i] : "");
    AdicionarLinha(*rllNomeSeguradora, s.xSeg);
    AdicionarLinha(*rllApolice, s.nApol);
  });
  Sender.Height = std::max(44.0, rllNomeSeguradora->Top + AlturaMemo(*rllNomeSeguradora) + 4);
}

void TfrmDACTeRLRetrato::rlb_16_DadosExcEmitenteBeforePrint(TRLBand& Sender, bool& PrintIt) {
  PrintIt = PrimeiraPagina();
  if (!PrintIt) return;
  const TCTe& c = *fpCTe;
  const std::string marca = fpDACTe->CaractereQuebraDeLinha();
  rlmObsExcEmitente->Lines.clear();
  rlmObsFisco->Lines.clear();
  Cada(c.compl_.ObsCont,
       [&](const auto& o, int) { AdicionarLinha(*rlmObsExcEmitente, TrocarBR(o.xCampo) + ": " + TrocarBR(o.xTexto)); });
  QuebrarLinhas(*rlmObsExcEmitente, marca);
  if (!rtl::Trim(c.imp.infAdFisco).empty()) AdicionarLinha(*rlmObsFisco, TrocarBR(c.imp.infAdFisco));
  Cada(c.compl_.ObsFisco,
       [&](const auto& o, int) { AdicionarLinha(*rlmObsFisco, TrocarBR(o.xCampo) + ": " + TrocarBR(o.xTexto)); });
  QuebrarLinhas(*rlmObsFisco, marca);
  const double alto = std::max(AlturaMemo(*rlmObsExcEmitente), AlturaMemo(*rlmObsFisco));
  Sender.Height = std::max(69.0, rlmObsFisco->Top + alto + 6);
  if (auto* d = Sender.FindControl("RLDraw3")) d->Height = Sender.Height;
}

void TfrmDACTeRLRetrato::rlb_17_SistemaBeforePrint(TRLBand&, bool& PrintIt) {
  PrintIt = PrimeiraPagina();
  TRoraVEdOVIViRA& R = *fpDACTe;
  RLLabel15->Visible = R.ImprimirHoraSaida;
  if (R.ImprimirHoraSaida) {
    RLLabel15->Caption = "DATA / HORA DA IMPRESSÃO: " + foundation::FormatDateTimeBr(rtl::Now()) +
                         (R.Usuario().empty() ? std::string() : " - " + R.Usuario());
  }
  rllblSistema->Visible = foundation::TextoPreenchido(R.Sistema());
  rllblSistema->Caption = R.Sistema();
}

// ---- modal bands ----

void TfrmDACTeRLRetrato::rlb_10_ModRodFracionadoBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  PrintIt = PrimeiraPagina();
  const auto t = c.ide.tpCTe;
  const bool liga = (t == TvkteTipoCTe::tcNormal || t == TvkteTipoCTe::tcCTeSimp) && c.ide.modal == TModal::mdRodoviario;
  rlb_11_ModRodLot104->Visible = false;
  if (!liga) return Desligar(Sender, PrintIt);
  const cte::TRodo& rodo = t == TvkteTipoCTe::tcCTeSimp ? c.infModal.rodo : c.infCTeNorm.rodo;
  rllRntrcEmpresa->Caption = rodo.RNTRC;
  rlsCIOT->Visible = lblCIOT->Visible = rllCIOT->Visible = true;
  rllCIOT->Caption = rodo.CIOT;
  if (c.infCte.versao >= 3) {
    modalRodoviarioVersao30();
    return;
  }
  if (rodo.lota == TvkteLotacao::ltNao) {
    rllTituloLotacao->Caption = "DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO - CARGA FRACIONADA";
    rllLotacao->Caption = "NÃO";
  } else {
    rllTituloLotacao->Caption = "DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO - LOTAÇÃO";
    rllLotacao->Caption = "SIM";
    rlb_11_ModRodLot104->Visible = true;
  }
  if (rodo.dPrev > 0)
    rllDtPrevEntrega->Caption = foundation::FormatDateBr(rodo.dPrev, "DD/MM/YYYY");
  else if (c.compl_.Entrega.comData.dProg > 0)
    rllDtPrevEntrega->Caption = foundation::FormatDateBr(c.compl_.Entrega.comData.dProg, "DD/MM/YYYY");
}

void TfrmDACTeRLRetrato::modalRodoviarioVersao30() {
  const TCTe& c = *fpCTe;
  rllTituloLotacao->Caption = "DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO";
  lblCIOT->Caption = rllCIOT->Caption = rllLotacao->Caption = RLLabel83->Caption = "";
  rlsCIOT->Visible = RLDraw36->Visible = false;
  if (c.compl_.Entrega.comData.dProg > 0)
    rllDtPrevEntrega->Caption = foundation::FormatDateBr(c.compl_.Entrega.comData.dProg, "DD/MM/YYYY");
  if (c.ide.mod == 67) modalRodoviarioMod67();
}

void TfrmDACTeRLRetrato::modalRodoviarioMod67() {
  const TCTe& c = *fpCTe;
  const auto& os = c.infCTeNorm.rodoOS;
  const bool doProprietario = !os.veic.prop.TAF.empty() || !os.veic.prop.NroRegEstadual.empty();
  const std::string taf = doProprietario ? os.veic.prop.TAF : os.TAF;
  const std::string reg = doProprietario ? os.veic.prop.NroRegEstadual : os.NroRegEstadual;
  const std::string doc = doProprietario ? os.veic.prop.CNPJCPF : c.emit.CNPJ;
  RLDraw36->Left = 296;
  RLDraw37->Left = 444;
  RLDraw38->Left = 592;
  RLDraw36->Visible = RLDraw37->Visible = RLDraw38->Visible = true;
  // The line between the first two columns prints as well.
  rlsCIOT->Left = 148;
  rlsCIOT->Visible = true;
  RLLabel11->Caption = "TERMO AUTORIZAÇÃO DE FRETAMENTO";
  rllRntrcEmpresa->Caption = taf;
  lblCIOT->Caption = "Nº DE REGISTRO ESTADUAL";
  rllCIOT->Caption = reg;
  lblCIOT->Left = rllCIOT->Left = 154;
  RLLabel83->Caption = "PLACA DO VEÍCULO";
  rllLotacao->Caption = os.veic.placa;
  RLLabel83->Left = rllLotacao->Left = 301;
  RLLabel84->Caption = "RENAVAM DO VEÍCULO";
  rllDtPrevEntrega->Caption = os.veic.RENAVAM;
  RLLabel84->Left = rllDtPrevEntrega->Left = 449;
  RLLabel216->Caption = "CNPJ/CPF";
  RLLabel216->Visible = true;
  RLLabel85->Caption = doc;
  RLLabel85->Width = 140;
  RLLabel85->Top = rllDtPrevEntrega->Top;
  RLLabel85->Font = rllDtPrevEntrega->Font;
  RLLabel85->Alignment = TRLAlignment::taLeftJustify;
  RLLabel216->Left = RLLabel85->Left = 597;
}

void TfrmDACTeRLRetrato::rlb_11_ModRodLot104BeforePrint(TRLBand& Sender, bool& PrintIt) {
  PrintIt = PrimeiraPagina() && Sender.Height > 0;
  if (!PrintIt) return;
  const cte::TRodo& rodo = fpCTe->infCTeNorm.rodo;
  for (TRLMemo* m : {rlmTipo2, rlmPlaca2, rlmUF2, rlmRNTRC2, rlmCNPJForn, rlmNumCompra, rlmCNPJPg}) m->Lines.clear();
  rllNomeMotorista2->Caption = rllCPFMotorista2->Caption = rllLacres2->Caption = "";
  Cada(rodo.veic, [&](const auto& v, int) {
    AdicionarLinha(*rlmTipo2, v.tpVeic == TvkteTipoVeiculo::tvReboque ? "Reboque" : "Tração");
    AdicionarLinha(*rlmPlaca2, v.placa);
    AdicionarLinha(*rlmUF2, v.UF);
    AdicionarLinha(*rlmRNTRC2, v.prop.RNTRC);
  });
  Cada(rodo.valePed, [&](const auto& v, int) {
    AdicionarLinha(*rlmCNPJForn, foundation::FormatarCNPJ(v.CNPJForn));
    AdicionarLinha(*rlmNumCompra, v.nCompra);
    AdicionarLinha(*rlmCNPJPg, foundation::FormatarCNPJ(v.CNPJPg));
  });
  if (rodo.moto.Count() > 0) {
    rllNomeMotorista2->Caption = rodo.moto.Items(0)->xNome;
    rllCPFMotorista2->Caption = foundation::FormatarCPF(rodo.moto.Items(0)->CPF);
  }
  Cada(rodo.lacRodo, [&](const auto& l, int) { rllLacres2->Caption += l.nLacre + "/"; });
}

void TfrmDACTeRLRetrato::rlb_12_ModAereoBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  if (c.ide.tpCTe != TvkteTipoCTe::tcNormal || c.ide.modal != TModal::mdAereo || Sender.Height <= 0)
    return Desligar(Sender, PrintIt);
  PrintIt = PrimeiraPagina();
  const auto& a = c.infCTeNorm.aereo;
  rllCaracAdServico->Caption = c.compl_.xCaracSer;
  rllCaracAdTransporte->Caption = c.compl_.xCaracAd;
  rllAWB->Caption = a.nOCA;
  rllTarifaCL->Caption = a.tarifa.CL;
  rllTarifaCodigo->Caption = a.tarifa.cTar;
  rllTarifaValor->Caption = Fmt(a.tarifa.vTar.ToDouble(), ",0.00");
  rllContaCorrente->Caption = a.IdT;
  rllMinuta->Caption = rtl::FormatFloat("0000000000", a.nMinu);
  rllLojaAgenteEmissor->Caption = a.xLAgEmi;
  rllRetira->Caption = c.ide.retira == TvkteRetira::rtNao ? "NÃO" : "SIM";
  rllDadosRetira->Caption = c.ide.xDetRetira;
}

void TfrmDACTeRLRetrato::rlb_13_ModAquaviarioBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TCTe& c = *fpCTe;
  if (c.ide.tpCTe != TvkteTipoCTe::tcNormal || c.ide.modal != TModal::mdAquaviario || Sender.Height <= 0)
    return Desligar(Sender, PrintIt);
  PrintIt = PrimeiraPagina();
  const auto& a = c.infCTeNorm.aquav;
  rllBCAFRMM->Caption = Fmt(a.vPrest.ToDouble(), ",0.00");
  rllValorAFRMM->Caption = Fmt(a.vAFRMM.ToDouble(), ",0.00");
  rllPortoEmbarque->Caption = a.prtEmb;
  rllPortoDestino->Caption = a.prtDest;
  rllIndNavioRebocador->Caption = a.xNavio;
  rllTipoNav->Caption = a.tpNav == VozuDFeConversao::TTipoNavegacao::tnInterior ? "INTERIOR" : "CABOTAGEM";
  static const char* const kDirecao[] = {"NORTE", "LESTE", "SUL", "OESTE"};
  rllDirecao->Caption = kDirecao[static_cast<int>(a.direc) & 3];
  std::string balsas;
  Cada(a.balsa, [&](const auto& b, int i) { balsas += (i > 0 ? "/" : "") + b.xBalsa; });
  rllIndBalsas->Caption = balsas;
}

void TfrmDACTeRLRetrato::rlb_14_ModFerroviarioBeforePrint(TRLBand& Sender, bool& PrintIt) {
  PrintIt = PrimeiraPagina() && fpCTe->ide.tpCTe == TvkteTipoCTe::tcNormal &&
            fpCTe->ide.modal == TModal::mdFerroviario && Sender.Height > 0;
}

void TfrmDACTeRLRetrato::rlb_15_ModDutoviarioBeforePrint(TRLBand& Sender, bool& PrintIt) {
  PrintIt = PrimeiraPagina() && fpCTe->ide.tpCTe == TvkteTipoCTe::tcNormal &&
            fpCTe->ide.modal == TModal::mdDutoviario && Sender.Height > 0;
}

}  // namespace vero::documents::forms
