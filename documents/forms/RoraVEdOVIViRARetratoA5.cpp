#include "documents/forms/RoraVEdOVIViRARetratoA5.h"

#include <algorithm>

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
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::forms {

using namespace vero::documents::report;
using namespace vkteConversaoCTe;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

namespace {

constexpr double kLargura = 742;
// Rows of documents a page holds.
constexpr int kLinhasPagina = 4;

std::string Fmt(double AValor, const char* AMascara) { return foundation::FormatFloatBr(AValor, AMascara); }

void Desligar(TRLBand& ABand, bool& PrintIt) {
  ABand.Height = 0;
  PrintIt = false;
}

}  // namespace

TRLLabel* TfrmDACTeRLRetratoA5::Caixa(TRLBand& B, const std::string& ANome, const std::string& ALegenda, double L,
                                       double T, double W) {
  B.Add<TRLDraw>("RLDraw" + ANome, L, T, W, 19);
  Rotulo(B, "cap_" + ANome, L + 2, T + 1, W - 4, 6, false, ALegenda);
  return &Rotulo(B, ANome, L + 2, T + 8, W - 4, 8, false, "");
}

TfrmDACTeRLRetratoA5::TBloco TfrmDACTeRLRetratoA5::Bloco(TRLBand& B, const std::string& S, const std::string& ATitulo,
                                                         double L, double T) {
  TBloco b{};
  B.Add<TRLDraw>("RLDrawBloco" + S, L, T, 371, 50);
  Rotulo(B, "cap_Razao" + S, L + 2, T + 1, 60, 6, false, ATitulo);
  b.Razao = &Rotulo(B, "rllRazao" + S, L + 62, T + 1, 305, 7, true, "");
  Rotulo(B, "cap_End" + S, L + 2, T + 9, 60, 6, false, "ENDEREÇO");
  b.Endereco1 = &Rotulo(B, "rllEndereco" + S + "1", L + 62, T + 9, 305, 7, false, "");
  b.Endereco2 = &Rotulo(B, "rllEndereco" + S + "2", L + 62, T + 17, 305, 7, false, "");
  Rotulo(B, "cap_Mun" + S, L + 2, T + 25, 60, 6, false, "MUNICÍPIO");
  b.Mun = &Rotulo(B, "rllMun" + S, L + 62, T + 25, 180, 7, false, "");
  Rotulo(B, "cap_CEP" + S, L + 245, T + 25, 20, 6, false, "CEP");
  b.CEP = &Rotulo(B, "rllCEP" + S, L + 265, T + 25, 100, 7, false, "");
  Rotulo(B, "cap_Cnpj" + S, L + 2, T + 33, 60, 6, false, "CNPJ/CPF");
  b.Cnpj = &Rotulo(B, "rllCnpj" + S, L + 62, T + 33, 110, 7, false, "");
  Rotulo(B, "cap_IE" + S, L + 175, T + 33, 80, 6, false, "INSCRIÇÃO ESTADUAL");
  b.InscEst = &Rotulo(B, "rllInscEst" + S, L + 255, T + 33, 110, 7, false, "");
  Rotulo(B, "cap_Pais" + S, L + 2, T + 41, 60, 6, false, "PAIS");
  b.Pais = &Rotulo(B, "rllPais" + S, L + 62, T + 41, 110, 7, false, "");
  Rotulo(B, "cap_Fone" + S, L + 175, T + 41, 80, 6, false, "FONE");
  b.Fone = &Rotulo(B, "rllFone" + S, L + 255, T + 41, 110, 7, false, "");
  return b;
}

void TfrmDACTeRLRetratoA5::Preencher(TBloco& B, const std::string& ANome, const std::string& ACNPJCPF,
                                     const std::string& AIE, const std::string& AFone, const cte::TEndereco& E) {
  B.Razao->Caption = ANome;
  B.Endereco1->Caption = E.xLgr + ", " + E.nro;
  B.Endereco2->Caption = E.xCpl + " - " + E.xBairro;
  B.CEP->Caption = foundation::FormatarCEP(E.CEP);
  B.Mun->Caption = E.xMun + " - " + E.UF;
  B.Cnpj->Caption = foundation::FormatarCNPJouCPF(ACNPJCPF);
  B.Pais->Caption = E.xPais;
  B.InscEst->Caption = AIE;
  B.Fone->Caption = foundation::FormatarFone(AFone);
}

bool TfrmDACTeRLRetratoA5::Normal() const { return fpCTe->ide.tpCTe == TvkteTipoCTe::tcNormal; }

TfrmDACTeRLRetratoA5::TfrmDACTeRLRetratoA5() {
  // 210 mm wide and 148 mm high: A5 lying down.
  PageSetup.PaperSize = TRLPaperSize::fpA5;
  PageSetup.Orientation = TRLOrientation::poLandscape;
  Font = FontePx(8, false, "Courier New");
  DataSource = &DocumentosDataSet;
  BeforePrint = Handler(&TfrmDACTeRLRetratoA5::RLCTeBeforePrint);

  const char* kDeclaracao =
      "DECLARO QUE RECEBI OS VOLUMES DESTE CONHECIMENTO EM PERFEITO ESTADO PELO QUE DOU POR CUMPRIDO O PRESENTE "
      "CONTRATO DE TRANSPORTE";
  const auto recibo = [&](TRLBand& B, const std::string& S, const std::string& AN, TRLLabel*& ANum,
                          TRLLabel*& ASerie) {
    Rotulo(B, "RLLabelDecl" + S, 0, 1, 630, 6, false, kDeclaracao, TRLAlignment::taCenter);
    const char* caps[] = {"NOME", "RG", "ASSINATURA / CARIMBO", "CHEGADA DATA/HORA", "SAÍDA DATA/HORA"};
    const double esq[] = {0, 0, 210, 420, 420}, topo[] = {9, 24, 9, 9, 24}, larg[] = {210, 210, 210, 210, 210};
    for (int i = 0; i < 5; ++i) {
      B.Add<TRLDraw>("RLDrawRec" + S + std::to_string(i), esq[i], topo[i], larg[i], 15);
      Rotulo(B, "RLLabelRec" + S + std::to_string(i), esq[i] + 2, topo[i] + 1, 100, 6, false, caps[i]);
      if (i >= 3)
        Rotulo(B, "RLLabelHora" + S + std::to_string(i), esq[i] + 100, topo[i] + 4, 100, 8, false,
               "__/__/__    __:__");
    }
    Rotulo(B, "RLLabelCTE" + S, 635, 8, 105, 9, true, "CT-E", TRLAlignment::taCenter);
    Rotulo(B, "RLLabelNo" + S, 635, 19, 20, 7, false, AN);
    ANum = &Rotulo(B, "rllNumCTe" + S, 655, 18, 85, 9, true, "");
    Rotulo(B, "RLLabelSerie" + S, 635, 29, 30, 7, false, "SÉRIE:");
    ASerie = &Rotulo(B, "rllSerie" + S, 667, 28, 73, 9, true, "");
  };

  rlb_01_Recibo = &AddBand("rlb_01_Recibo", TRLBandType::btHeader, 44);
  recibo(*rlb_01_Recibo, "2", "No ", rllNumCTe2, rllSerie2);
  LinhaH(*rlb_01_Recibo, "RLDrawCorte", 0, 41, kLargura).Pen.Style = TRLPenStyle::psDot;
  rlb_01_Recibo->BeforePrint = [this](TRLBand& B, bool& P) {
    P = PageNumber() == 1 && fpCTe->ide.modal != TModal::mdAereo && fpDACTe->PosCanhoto == TPosRecibo::prCabecalho;
    rllSerie2->Caption = rtl::FormatFloat("000", fpCTe->ide.serie);
    rllNumCTe2->Caption = NumeroNoveDigitos(fpCTe->ide.nCT);
    if (!Normal()) P = false;
    if (!P) B.Height = 0;
  };

  rlb_01_Recibo_Aereo = &AddBand("rlb_01_Recibo_Aereo", TRLBandType::btHeader, 68);
  {
    TRLBand& B = *rlb_01_Recibo_Aereo;
    Moldura(B);
    Rotulo(B, "RLLabelDeclAereo", 0, 1, kLargura, 6, false, kDeclaracao, TRLAlignment::taCenter);
    Memo(B, "RLMemoAereo", 3, 8, 736, 20, 6)
        .SetText(
            "O Transporte coberto por este conhecimento se rege pelo código Brasileiro de Aeronáutica (Lei 7.565 de "
            "19/12/1986), especificamente pelas regras relativas a responsabilidade Civil prevista nos artigos 193, "
            "241, 244, 262 e 264, de cujo teor o Expedidor / Remetente declara concordar e ter plena ciência. O "
            "Expedidor / Remetente aceita como corretas todas as especificações impressas, manuscritas, "
            "datilografadas ou carimbadas neste conhecimento, certificando que os artigos perigosos descritos pela "
            "regulamentação da I.C.A.O. foram devidamente informados e acondicionados para transporte Aéreo.");
    const char* blocos[] = {"EXPEDIDOR / REMETENTE", "DESTINATÁRIO / RECEBEDOR"};
    for (int i = 0; i < 2; ++i) {
      const double l = i * 371.0;
      B.Add<TRLDraw>("RLDrawAss" + std::to_string(i), l, 28, 371, 40);
      Rotulo(B, "RLLabelBl" + std::to_string(i), l + 2, 29, 367, 7, true, blocos[i], TRLAlignment::taCenter);
      const char* campos[] = {"NOME", "RG", "DATA / HORA", "ASSINATURA"};
      for (int k = 0; k < 4; ++k)
        Rotulo(B, "RLLabelAs" + std::to_string(i) + std::to_string(k), l + 2 + (k % 2) * 185, 39 + (k / 2) * 14, 180,
               6, false, campos[k]);
    }
  }
  rlb_01_Recibo_Aereo->BeforePrint = [this](TRLBand& B, bool& P) {
    P = PageNumber() == 1 && fpCTe->ide.modal == TModal::mdAereo && Normal();
    if (!P) B.Height = 0;
  };

  rlb_02_Cabecalho = &AddBand("rlb_02_Cabecalho", TRLBandType::btHeader, 104);
  {
    TRLBand& B = *rlb_02_Cabecalho;
    Moldura(B);
    rliLogo = &B.Add<TRLImage>("rliLogo", 3, 3, 80, 50);
    rliLogo->Scaled = rliLogo->Center = true;
    rlmEmitente = &Memo(B, "rlmEmitente", 85, 3, 280, 12, 9, true, TRLAlignment::taCenter);
    rlmDadosEmitente = &Memo(B, "rlmDadosEmitente", 85, 16, 280, 68, 7);
    LinhaV(B, "RLDrawMeio", 370, 0, 104);
    Rotulo(B, "RLLabelDACTE", 372, 1, 100, 11, true, "DACTE");
    Rotulo(B, "RLLabelDoc", 440, 3, 300, 6, false, "Documento Auxiliar do Conhecimento de Transporte Eletrônico");
    rllModal = Caixa(B, "rllModal", "MODAL", 370, 13, 72);
    rllModelo = Caixa(B, "rllModelo", "MODELO", 442, 13, 36);
    rllSerie = Caixa(B, "rllSerie", "SÉRIE", 478, 13, 34);
    rllNumCte = Caixa(B, "rllNumCte", "NÚMERO", 512, 13, 70);
    B.Add<TRLDraw>("RLDrawFolha", 582, 13, 40, 19);
    Rotulo(B, "cap_rllPageNumber", 584, 14, 36, 6, false, "FOLHA");
    rllPageNumber = &B.Add<TRLSystemInfo>("rllPageNumber", 584, 21, 36, 10);
    rllPageNumber->Info = TRLInfoType::itFullPageNumber;
    rllPageNumber->Digitos = 2;
    rllPageNumber->Font = FontePx(8, false, kTimes);
    rllEmissao = Caixa(B, "rllEmissao", "DATA E HORA DE EMISSÃO", 622, 13, 120);
    // The whole width of the half: the key's bars at one pixel a module.
    rliBarCode = &B.Add<TRLBarcode>("rliBarCode", 380, 34, 356, 26);
    Rotulo(B, "cap_rllChave", 372, 61, 100, 6, false, "Chave de acesso");
    rllChave = &Rotulo(B, "rllChave", 372, 68, 368, 9, true, "", TRLAlignment::taCenter);
    LinhaH(B, "RLDrawProt", 370, 80, 372);
    rllDescricao = &Rotulo(B, "rllDescricao", 372, 81, 368, 6, false, "N° PROTOCOLO");
    rllProtocolo = &Rotulo(B, "rllProtocolo", 372, 90, 368, 9, true, "", TRLAlignment::taCenter);
    RLBarcode1 = &B.Add<TRLBarcode>("RLBarcode1", 400, 80, 300, 24);
    RLBarcode1->Visible = false;
    rllTipoCte = Caixa(B, "rllTipoCte", "TIPO DO CT-E", 0, 85, 90);
    rllTipoServico = Caixa(B, "rllTipoServico", "TIPO DO SERVIÇO", 90, 85, 90);
    rllTomaServico = Caixa(B, "rllTomaServico", "TOMADOR DO SERVIÇO", 180, 85, 90);
    rllInscSuframa = Caixa(B, "rllInscSuframa", "INSC. SUFRAMA DO DESTINATÁRIO", 270, 85, 100);
  }
  rlb_02_Cabecalho->BeforePrint = [this](TRLBand&, bool&) {
    const TCTe& c = *fpCTe;
    TRoraVEdOVIViRA& R = *fpDACTe;
    if (!rtl::Trim(R.Logo()).empty()) TDFeReportFortes::CarregarLogo(*rliLogo, R.Logo());
    if (!R.MarcadAgua.empty() && rtl::FileExists(R.MarcadAgua)) {
      rliMarcadAgua->Visible = true;
      rliMarcadAgua->LoadFromFile(R.MarcadAgua);
    }
    if (R.ExpandeLogoMarca()) {
      rliLogo->SetBounds(2, 3, 329, 110);
      TDFeReportFortes::AjustarLogo(*rliLogo, R.ExpandeLogoMarcaConfig());
      rlmEmitente->Visible = rlmDadosEmitente->Visible = false;
    } else {
      rlmEmitente->Visible = rlmDadosEmitente->Visible = true;
      rlmEmitente->Lines = {c.emit.xNome};
      const auto& e = c.emit.enderEmit;
      auto& L = rlmDadosEmitente->Lines;
      L.clear();
      L.push_back(e.xLgr + (e.nro != "0" ? ", " + e.nro : std::string()));
      if (!e.xCpl.empty()) L.push_back(e.xCpl);
      if (!e.xBairro.empty()) L.push_back(e.xBairro);
      L.push_back("CEP: " + foundation::FormatarCEP(e.CEP) + " - " + e.xMun + " - " + e.UF);
      L.push_back("CNPJ: " + foundation::FormatarCNPJ(c.emit.CNPJ));
      L.push_back("INSCRIÇÃO ESTADUAL: " + c.emit.IE);
      L.push_back("TELEFONE: " + foundation::FormatarFone(e.fone));
      if (!rtl::Trim(R.Site()).empty()) L.push_back(R.Site());
    }
    rllModal->Caption = ModalToDescStr(c.ide.modal);
    rllModelo->Caption = std::to_string(c.ide.mod);
    rllSerie->Caption = rtl::FormatFloat("000", c.ide.serie);
    rllNumCte->Caption = NumeroNoveDigitos(c.ide.nCT);
    rllEmissao->Caption = foundation::FormatDateTimeBr(c.ide.dhEmi);
    rliBarCode->Caption = ExtrairChaveAcesso(c.infCte.Id);
    rllChave->Caption = FormatarChaveAcesso(rliBarCode->Caption);
    rllTipoCte->Caption = TipoCTeToDescStr(c.ide.tpCTe);
    rllTipoServico->Caption = TpServToDescStr(c.ide.tpServ);
    rllTomaServico->Caption = TpTomadorToDescStr(c.ide.toma4.xNome.empty() ? c.ide.toma3.toma : c.ide.toma4.toma);
    const int st = c.procCTe.cStat;
    const bool autorizado = st == 100 || st == 101 || st == 110;
    const auto te = c.ide.tpEmis;
    const bool cont = te == TVozuTipoEmissao::teContingencia || te == TVozuTipoEmissao::teFSDA;
    if (te == TVozuTipoEmissao::teNormal || te == TVozuTipoEmissao::teSCAN || (cont && autorizado)) {
      if (st == 100) rllDescricao->Caption = "PROTOCOLO DE AUTORIZAÇÃO DE USO";
      if (st == 101) rllDescricao->Caption = "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO";
      if (st == 110) rllDescricao->Caption = "PROTOCOLO DE DENEGAÇÃO DE USO";
      rllProtocolo->Caption =
          c.procCTe.nProt + "   " +
          (c.procCTe.dhRecbto != 0 ? foundation::FormatDateTimeBr(c.procCTe.dhRecbto) : std::string());
    } else if (cont) {
      rllDescricao->Caption = "DADOS DO CT-E";
      rllProtocolo->Caption =
          FormatarChaveAcesso(R.ViriZIR != nullptr ? R.ViriZIR->GerarChaveContingencia(c) : std::string());
    } else if (te == TVozuTipoEmissao::teDPEC) {
      rllDescricao->Caption = "NÚMERO DE REGISTRO DPEC";
      rllProtocolo->Caption = "";
    }
    RLBarcode1->Visible = false;
    rllInscSuframa->Caption = c.dest.ISUF;
  };

  rlb_03_DadosDACTe = &AddBand("rlb_03_DadosDACTe", TRLBandType::btHeader, 69);
  {
    TRLBand& B = *rlb_03_DadosDACTe;
    rliMarcadAgua = &B.Add<TRLImage>("rliMarcadAgua", 0, 0, kLargura, 69);
    rliMarcadAgua->Visible = false;
    rliMarcadAgua->Scaled = rliMarcadAgua->Center = true;
    rllNatOperacao = Caixa(B, "rllNatOperacao", "CFOP - NATUREZA DA OPERAÇÃO", 0, 0, 250);
    rllOrigPrestacao = Caixa(B, "rllOrigPrestacao", "ORIGEM DA PRESTAÇÃO", 250, 0, 246);
    rllDestPrestacao = Caixa(B, "rllDestPrestacao", "DESTINO DA PRESTAÇÃO", 496, 0, 246);
    fRemet = Bloco(B, "Remet", "REMETENTE", 0, 19);
    fDest = Bloco(B, "Dest", "DESTINATÁRIO", 371, 19);
  }
  rlb_03_DadosDACTe->BeforePrint = [this](TRLBand&, bool& P) {
    P = PageNumber() == 1;
    if (!P) return;
    const TCTe& c = *fpCTe;
    rllNatOperacao->Caption = rtl::FormatFloat("0000", c.ide.CFOP) + " - " + c.ide.natOp;
    rllOrigPrestacao->Caption = c.ide.xMunIni + " - " + c.ide.UFIni + " - " + rtl::FormatFloat("000", c.ide.cMunIni);
    rllDestPrestacao->Caption = c.ide.xMunFim + " - " + c.ide.UFFim + " - " + rtl::FormatFloat("000", c.ide.cMunFim);
    Preencher(fRemet, c.rem.xNome, c.rem.CNPJCPF, c.rem.IE, c.rem.fone, c.rem.enderReme);
    Preencher(fDest, c.dest.xNome, c.dest.CNPJCPF, c.dest.IE, c.dest.fone, c.dest.enderDest);
    rlb_03_DadosRedespachoExpedidor->Visible = !c.exped.xNome.empty() || !c.receb.xNome.empty();
    if (!c.exped.xNome.empty())
      Preencher(fRedes, c.exped.xNome, c.exped.CNPJCPF, c.exped.IE, c.exped.fone, c.exped.enderExped);
    if (!c.receb.xNome.empty())
      Preencher(fReceb, c.receb.xNome, c.receb.CNPJCPF, c.receb.IE, c.receb.fone, c.receb.enderReceb);
    PreencherValores();
  };

  rlb_03_DadosRedespachoExpedidor = &AddBand("rlb_03_DadosRedespachoExpedidor", TRLBandType::btHeader, 50);
  fRedes = Bloco(*rlb_03_DadosRedespachoExpedidor, "Redes", "EXPEDIDOR", 0, 0);
  fReceb = Bloco(*rlb_03_DadosRedespachoExpedidor, "Receb", "RECEBEDOR", 371, 0);
  rlb_03_DadosRedespachoExpedidor->BeforePrint = [this](TRLBand&, bool& P) {
    P = PageNumber() == 1 && (!fpCTe->exped.xNome.empty() || !fpCTe->receb.xNome.empty());
  };

  rlb_04_DadosNotaFiscal = &AddBand("rlb_04_DadosNotaFiscal", TRLBandType::btHeader, 58);
  {
    TRLBand& B = *rlb_04_DadosNotaFiscal;
    rllProdPredominante = Caixa(B, "rllProdPredominante", "PRODUTO PREDOMINANTE", 0, 0, 200);
    rllOutrasCaracCarga = Caixa(B, "rllOutrasCaracCarga", "OUTRAS CARACTERÍSTICAS DA CARGA", 200, 0, 200);
    rllVlrTotalMerc = Caixa(B, "rllVlrTotalMerc", "VALOR TOTAL DA MERCADORIA", 400, 0, 140);
    rllNomeSeguradora = Caixa(B, "rllNomeSeguradora", "NOME DA SEGURADORA", 540, 0, 202);
    const char* caps[] = {"PESO BRUTO (Kg)", "PESO BASE CÁLC. (Kg)", "PESO AFERIDO (Kg)", "CUBAGEM (M3)",
                          "QTDE. VOLUMES (Unid)"};
    for (int i = 0; i < 5; ++i) {
      const double l = i * 80.0;
      B.Add<TRLDraw>("RLDrawQtd" + std::to_string(i), l, 19, 80, 20);
      Rotulo(B, "cap_rlmQtdUnidMedida" + std::to_string(i + 1), l + 2, 20, 76, 6, false, caps[i]);
      rlmQtdUnidMedida[i] = &Memo(B, "rlmQtdUnidMedida" + std::to_string(i + 1), l + 2, 28, 76, 10, 7, false,
                                  TRLAlignment::taRightJustify);
    }
    rllRespSeguroMerc = Caixa(B, "rllRespSeguroMerc", "RESPONSÁVEL", 400, 19, 100);
    rllNroApolice = Caixa(B, "rllNroApolice", "NÚMERO DA APÓLICE", 500, 19, 121);
    rllNroAverbacao = Caixa(B, "rllNroAverbacao", "NÚMERO DA AVERBAÇÃO", 621, 19, 121);
    rllSitTrib = Caixa(B, "rllSitTrib", "SITUAÇÃO TRIBUTÁRIA", 0, 39, 250);
    rllBaseCalc = Caixa(B, "rllBaseCalc", "BASE DE CÁLCULO", 250, 39, 110);
    rllAliqICMS = Caixa(B, "rllAliqICMS", "ALÍQ. ICMS", 360, 39, 90);
    rllVlrICMS = Caixa(B, "rllVlrICMS", "VALOR ICMS", 450, 39, 136);
    RLDraw25 = &LinhaV(B, "RLDraw25", 586, 39, 19);
    rllRedBaseCalc = &Rotulo(B, "rllRedBaseCalc", 590, 47, 60, 8, false, "");
    rlLabel53 = &Rotulo(B, "rlLabel53", 590, 40, 60, 6, false, "% RED.BC.CALC.");
    RLDraw26 = &LinhaV(B, "RLDraw26", 660, 39, 19);
    rllICMS_ST = &Rotulo(B, "rllICMS_ST", 664, 47, 76, 8, false, "");
    rlLabel58 = &Rotulo(B, "rlLabel58", 664, 40, 76, 6, false, "ICMS ST");
    B.Add<TRLDraw>("RLDrawImpFim", 586, 39, 156, 19);
  }
  rlb_04_DadosNotaFiscal->BeforePrint = [this](TRLBand& B, bool& P) {
    P = PageNumber() == 1;
    if (!Normal()) return Desligar(B, P);
    const bool v3 = fpCTe->infCte.versao >= 3;
    RLDraw26->Visible = rlLabel58->Visible = rllICMS_ST->Visible = !v3;
    RLDraw25->Left = v3 ? 650 : 586;
    rlLabel53->Left = rllRedBaseCalc->Left = v3 ? 654 : 590;
  };

  rlb_05_Complemento = &AddBand("rlb_05_Complemento", TRLBandType::btHeader, 32);
  Rotulo(*rlb_05_Complemento, "cap_rlmComplChave1", 2, 1, 365, 6, false, "CHAVE DO CT-E COMPLEMENTADO");
  Rotulo(*rlb_05_Complemento, "cap_rlmComplChave2", 373, 1, 365, 6, false, "CHAVE DO CT-E COMPLEMENTADO");
  rlmComplChave1 = &Memo(*rlb_05_Complemento, "rlmComplChave1", 2, 9, 365, 22, 7);
  rlmComplChave2 = &Memo(*rlb_05_Complemento, "rlmComplChave2", 373, 9, 365, 22, 7);
  Moldura(*rlb_05_Complemento);
  rlb_05_Complemento->BeforePrint = [this](TRLBand& B, bool& P) {
    P = PageNumber() == 1;
    rlmComplChave1->Lines.clear();
    rlmComplChave2->Lines.clear();
    if (fpCTe->ide.tpCTe != TvkteTipoCTe::tcComplemento) return Desligar(B, P);
    if (fpCTe->infCte.versao <= 3)
      rlmComplChave1->Lines.push_back(fpCTe->infCteComp.chCTe);
    else
      Cada(fpCTe->infCteCompLista,
           [&](const auto& k, int i) { (i % 2 == 0 ? rlmComplChave1 : rlmComplChave2)->Lines.push_back(k.chCTe); });
  };

  rlb_06_ValorPrestacao = &AddBand("rlb_06_ValorPrestacao", TRLBandType::btHeader, 44);
  {
    TRLBand& B = *rlb_06_ValorPrestacao;
    Moldura(B);
    for (int i = 0; i < 3; ++i) {
      const double l = i * 185.0;
      Rotulo(B, "cap_rlmCompNome" + std::to_string(i + 1), l + 2, 1, 100, 6, false, "NOME");
      Rotulo(B, "cap_rlmCompValor" + std::to_string(i + 1), l + 110, 1, 70, 6, false, "VALOR",
             TRLAlignment::taRightJustify);
      rlmCompNome[i] = &Memo(B, "rlmCompNome" + std::to_string(i + 1), l + 2, 9, 105, 34, 7);
      rlmCompValor[i] =
          &Memo(B, "rlmCompValor" + std::to_string(i + 1), l + 110, 9, 70, 34, 7, false, TRLAlignment::taRightJustify);
      LinhaV(B, "RLDrawVal" + std::to_string(i), l + 185, 0, 44);
    }
    rllVlrTotServico = Caixa(B, "rllVlrTotServico", "VALOR TOTAL DO SERVIÇO", 555, 3, 187);
    rllVlrTotReceber = Caixa(B, "rllVlrTotReceber", "VALOR A RECEBER", 555, 22, 187);
  }
  rlb_06_ValorPrestacao->BeforePrint = [this](TRLBand&, bool& P) { P = PageNumber() == 1; };

  rlb_09_Obs = &AddBand("rlb_09_Obs", TRLBandType::btHeader, 50);
  {
    TRLBand& B = *rlb_09_Obs;
    B.AlignToBottom = true;
    Moldura(B);
    rllRntrcEmpresa = Caixa(B, "rllRntrcEmpresa", "RNTRC DA EMPRESA", 0, 0, 120);
    lblCIOT = dynamic_cast<TRLLabel*>(B.FindControl("cap_rllRntrcEmpresa"));
    rllCIOT = Caixa(B, "rllCIOT", "CIOT", 120, 0, 120);
    lblCIOT = dynamic_cast<TRLLabel*>(B.FindControl("cap_rllCIOT"));
    rlsCIOT = dynamic_cast<TRLDraw*>(B.FindControl("RLDrawrllCIOT"));
    rllLotacao = Caixa(B, "rllLotacao", "LOTAÇÃO", 240, 0, 60);
    rllDtPrevEntrega = Caixa(B, "rllDtPrevEntrega", "DATA PREVISTA DE ENTREGA", 300, 0, 120);
    Rotulo(B, "RLLabelLegis", 422, 6, 318, 7, false, "ESSE CT-e DE TRANSP. ATENDE LEGISLAÇÃO DE TRANSP. RODO.EM VIGOR",
           TRLAlignment::taCenter);
    Rotulo(B, "RLLabelObs", 2, 20, 500, 6, false, "Observações - Informações Complementares");
    rlmObs = &Memo(B, "rlmObs", 2, 28, 500, 21, 7);
    LinhaV(B, "RLDrawFisco", 505, 19, 31);
    Rotulo(B, "RLLabelFisco", 508, 20, 232, 6, false, "RESERVADO AO FISCO");
    rlmObsFisco = &Memo(B, "rlmObsFisco", 508, 28, 232, 21, 7);
    rllMsgTeste = &Rotulo(B, "rllMsgTeste", 0, 20, kLargura, 27, true, "", TRLAlignment::taCenter);
    rllMsgTeste->Font.Color = clGray;
    rllMsgTeste->Visible = false;
  }
  rlb_09_Obs->BeforePrint = [this](TRLBand&, bool& P) {
    P = PageNumber() == 1;
    if (!P) return;
    const TCTe& c = *fpCTe;
    const cte::TRodo& rodo = c.infCTeNorm.rodo;
    rlb_11_ModRodLot104->Visible = false;
    rllRntrcEmpresa->Caption = rodo.RNTRC;
    rlsCIOT->Visible = lblCIOT->Visible = rllCIOT->Visible = true;
    rllCIOT->Caption = rodo.CIOT;
    rllLotacao->Caption = rodo.lota == TvkteLotacao::ltSim ? "SIM" : "NÃO";
    if (rodo.lota == TvkteLotacao::ltSim) rlb_11_ModRodLot104->Visible = true;
    // No date prints as no date, not as the calendar's day zero.
    rllDtPrevEntrega->Caption = rodo.dPrev > 0 ? foundation::FormatDateBr(rodo.dPrev, "DD/MM/YYYY") : "";
    const std::string marca = fpDACTe->CaractereQuebraDeLinha();
    const auto quebrar = [&](TRLMemo& m) {
      std::string t = m.GetText();
      if (!marca.empty()) t = rtl::StringReplace(t, marca, "\r", rtl::rfReplaceAll);
      m.SetText(rtl::StringReplace(t, "\r", "\n", rtl::rfReplaceAll));
    };
    rlmObs->Lines.clear();
    rlmObs->SetText(TrocarBR(c.compl_.xObs));
    Cada(c.compl_.ObsCont,
         [&](const auto& o, int) { rlmObs->Lines.push_back(TrocarBR(o.xCampo) + ": " + TrocarBR(o.xTexto)); });
    const auto te = c.ide.tpEmis;
    const int st = c.procCTe.cStat;
    if ((te == TVozuTipoEmissao::teContingencia || te == TVozuTipoEmissao::teFSDA) && st != 100 && st != 101 &&
        st != 110)
      rlmObs->Lines.push_back("DACTE em Contingência - Impresso em decorrência de problemas técnicos.");
    if (te == TVozuTipoEmissao::teDPEC)
      rlmObs->Lines.push_back("DACTE em Contingência - DPEC regularmente recebida pela Receita Federal do Brasil");
    quebrar(*rlmObs);
    rlmObsFisco->Lines.clear();
    Cada(c.compl_.ObsFisco,
         [&](const auto& o, int) { rlmObsFisco->Lines.push_back(TrocarBR(o.xCampo) + ": " + TrocarBR(o.xTexto)); });
    quebrar(*rlmObsFisco);
    rllMsgTeste->Visible = false;
    const auto mostrar = [&](const std::string& ATexto) {
      rllMsgTeste->Caption = ATexto;
      rllMsgTeste->Visible = true;
    };
    if (c.ide.tpAmb == TVozuTipoAmbiente::taHomologacao)
      mostrar("AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL");
    else if (st <= 0)
      mostrar("CT-E NÃO ENVIADO PARA SEFAZ");
    else if (st == 101)
      mostrar("CT-e CANCELADO");
    else if (st == 110)
      mostrar("CT-e DENEGADO");
    else if (st != 100)
      mostrar(c.procCTe.xMotivo);
  };

  rlb_07_HeaderItens = &AddBand("rlb_07_HeaderItens", TRLBandType::btColumnHeader, 11);
  for (int i = 0; i < 2; ++i) {
    const double l = i * 371.0;
    Rotulo(*rlb_07_HeaderItens, "RLLabelTp" + std::to_string(i), l + 2, 2, 70, 6, false, "TP DOC.");
    Rotulo(*rlb_07_HeaderItens, "RLLabelCnpj" + std::to_string(i), l + 75, 2, 130, 6, false, "CNPJ/CPF EMITENTE");
    Rotulo(*rlb_07_HeaderItens, "RLLabelSer" + std::to_string(i), l + 240, 2, 128, 6, false,
           "SÉRIE/NRO. DOCUMENTO");
  }
  Moldura(*rlb_07_HeaderItens);

  rlb_08_Itens = &AddBand("rlb_08_Itens", TRLBandType::btDetail, 14);
  {
    TRLBand& B = *rlb_08_Itens;
    const auto texto = [&](const std::string& ANome, const char* ACampo, double L, double W) {
      TRLDBText& t = B.Add<TRLDBText>(ANome, L, 2, W, 10);
      t.DataSource = &DocumentosDataSet;
      t.DataField = ACampo;
      t.Font = FontePx(8, false, kTimes);
      return &t;
    };
    rldbtTpDoc1 = texto("rldbtTpDoc1", "TIPO_1", 2, 72);
    rldbtCnpjEmitente1 = texto("rldbtCnpjEmitente1", "CNPJCPF_1", 75, 290);
    rldbtDocumento1 = texto("rldbtDocumento1", "DOCUMENTO_1", 240, 128);
    rldbtTpDoc2 = texto("rldbtTpDoc2", "TIPO_2", 373, 72);
    rldbtCnpjEmitente2 = texto("rldbtCnpjEmitente2", "CNPJCPF_2", 446, 128);
    rldbtDocumento2 = texto("rldbtDocumento2", "DOCUMENTO_2", 611, 128);
    LinhaH(B, "RLDrawItens", 0, 13, kLargura);
  }
  rlb_08_Itens->BeforePrint = [this](TRLBand&, bool& P) {
    P = Normal();
    const auto largura = [&](TRLDBText* ACnpj, const char* ADoc) {
      ACnpj->Width = rtl::Trim(DocumentosDataSet.FieldByName(ADoc)).empty() ? 290 : 128;
    };
    largura(rldbtCnpjEmitente1, "DOCUMENTO_1");
    largura(rldbtCnpjEmitente2, "DOCUMENTO_2");
    ++fContaLinhas;
  };
  rlb_08_Itens->AfterPrint = [this](TRLBand& B) {
    if (fContaLinhas > kLinhasPagina - 1 && DocumentosDataSet.RecNo() < DocumentosDataSet.RecordCount()) {
      fContaLinhas = 0;
      B.Height = 14;
      NewPage();
    }
  };

  const auto modal = [&](const std::string& ANome, double AAltura) {
    return &AddBand(ANome, TRLBandType::btColumnFooter, AAltura);
  };
  rlb_15_ModDutoviario = modal("rlb_15_ModDutoviario", 6);
  rlb_14_ModFerroviario = modal("rlb_14_ModFerroviario", 7);
  rlb_13_ModAquaviario = modal("rlb_13_ModAquaviario", 60);
  {
    TRLBand& B = *rlb_13_ModAquaviario;
    Moldura(B);
    Rotulo(B, "RLLabelAquav", 0, 1, kLargura, 7, true, "DADOS ESPECÍFICOS DO MODAL AQUAVIÁRIO", TRLAlignment::taCenter);
    rllPortoEmbarque = Caixa(B, "rllPortoEmbarque", "PORTO DE EMBARQUE", 0, 10, 247);
    rllPortoDestino = Caixa(B, "rllPortoDestino", "PORTO DE DESTINO", 247, 10, 247);
    rllIndNavioRebocador = Caixa(B, "rllIndNavioRebocador", "IDENTIFICAÇÃO DO NAVIO / REBOCADOR", 494, 10, 248);
    rllBCAFRMM = Caixa(B, "rllBCAFRMM", "VR DA B. DE CALC. AFRMM", 0, 29, 130);
    rllValorAFRMM = Caixa(B, "rllValorAFRMM", "VLR DO AFRMM", 130, 29, 120);
    rllTipoNav = Caixa(B, "rllTipoNav", "TIPO DE NAVEGAÇÃO", 250, 29, 120);
    rllDirecao = Caixa(B, "rllDirecao", "DIREÇÃO", 370, 29, 100);
    rllIndConteiners = Caixa(B, "rllIndConteiners", "IDENTIFICAÇÃO DOS CONTEINERS", 470, 29, 272);
  }
  rlb_12_ModAereo = modal("rlb_12_ModAereo", 66);
  {
    TRLBand& B = *rlb_12_ModAereo;
    Moldura(B);
    Rotulo(B, "RLLabelAereo", 0, 1, kLargura, 7, true, "INFORMAÇÕES ESPECÍFICAS DO MODAL AÉREO", TRLAlignment::taCenter);
    rllCaracAdServico = Caixa(B, "rllCaracAdServico", "CARACTERISTICAS ADICIONAIS DO SERVIÇO", 0, 10, 300);
    rllCaracAdTransporte = Caixa(B, "rllCaracAdTransporte", "CARACTERISTICAS ADICIONAIS DO TRANSPORTE", 300, 10, 300);
    rllAWB = Caixa(B, "rllAWB", "NÚMERO OPERACIONAL", 600, 10, 142);
    Rotulo(B, "RLLabelTarifa", 2, 30, 100, 6, true, "DADOS DA TARIFA");
    rllTrecho = Caixa(B, "rllTrecho", "TRECHO", 100, 29, 100);
    rllTarifaCL = Caixa(B, "rllTarifaCL", "CL", 200, 29, 50);
    rllTarifaCodigo = Caixa(B, "rllTarifaCodigo", "CÓDIGO", 250, 29, 80);
    rllTarifaValor = Caixa(B, "rllTarifaValor", "VALOR", 330, 29, 90);
    rllContaCorrente = Caixa(B, "rllContaCorrente", "CONTA CORRENTE", 420, 29, 160);
    rllMinuta = Caixa(B, "rllMinuta", "NÚMERO DA MINUTA", 580, 29, 162);
    rllRetira = Caixa(B, "rllRetira", "RETIRA", 0, 47, 60);
    rllDadosRetira = Caixa(B, "rllDadosRetira", "DADOS RELATIVOS A RETIRADA DA CARGA", 60, 47, 440);
    rllLojaAgenteEmissor = Caixa(B, "rllLojaAgenteEmissor", "LOJA OU AGENTE EMISSOR", 500, 47, 242);
  }
  rlb_11_ModRodLot104 = modal("rlb_11_ModRodLot104", 64);
  {
    TRLBand& B = *rlb_11_ModRodLot104;
    Moldura(B);
    Rotulo(B, "RLLabelConj", 2, 1, 360, 6, true, "IDENTIFICAÇÃO DO CONJ. TRANSPORTADOR");
    Rotulo(B, "RLLabelVale", 373, 1, 360, 6, true, "INFORMAÇÕES REFERENTES AO VALE-PEDÁGIO");
    const char* caps[] = {"TIPO", "PLACA", "UF", "RNTRC", "CNPJ FORNECEDOR", "NÚMERO COMPROVANTE", "CNPJ RESPONSÁVEL"};
    TRLMemo** memos[] = {&rlmTipo2, &rlmPlaca2, &rlmUF2, &rlmRNTRC2, &rlmCNPJForn, &rlmNumCompra, &rlmCNPJPg};
    const char* nomes[] = {"rlmTipo2", "rlmPlaca2", "rlmUF2", "rlmRNTRC2", "rlmCNPJForn", "rlmNumCompra", "rlmCNPJPg"};
    const double esq[] = {2, 94, 186, 278, 373, 495, 617};
    for (int i = 0; i < 7; ++i) {
      Rotulo(B, std::string("cap_") + nomes[i], esq[i], 9, 88, 6, false, caps[i]);
      *memos[i] = &Memo(B, nomes[i], esq[i], 16, i < 4 ? 88 : 118, 28, 7);
    }
    rllNomeMotorista2 = Caixa(B, "rllNomeMotorista2", "NOME DO MOTORISTA", 0, 45, 250);
    rllCPFMotorista2 = Caixa(B, "rllCPFMotorista2", "CPF DO MOTORISTA", 250, 45, 120);
    rllLacres2 = Caixa(B, "rllLacres2", "IDENTIFICAÇÃO DOS LACRES EM TRÂNSITO", 370, 45, 372);
  }
  // The modal bands belong to page 1: once it is done they leave the room
  // they hold at the foot of a page to the rows that follow.
  for (TRLBand* b : {rlb_15_ModDutoviario, rlb_14_ModFerroviario, rlb_13_ModAquaviario, rlb_12_ModAereo,
                     rlb_11_ModRodLot104})
    b->AfterPrint = [](TRLBand& B) { B.Visible = false; };
  rlb_15_ModDutoviario->BeforePrint = [this](TRLBand& B, bool& P) {
    P = PageNumber() == 1 && Normal() && fpCTe->ide.modal == TModal::mdDutoviario && B.Height > 0;
  };
  rlb_14_ModFerroviario->BeforePrint = [this](TRLBand& B, bool& P) {
    P = PageNumber() == 1 && Normal() && fpCTe->ide.modal == TModal::mdFerroviario && B.Height > 0;
  };
  rlb_13_ModAquaviario->BeforePrint = [this](TRLBand& B, bool& P) {
    P = PageNumber() == 1 && Normal() && fpCTe->ide.modal == TModal::mdAquaviario;
    if (!P) return Desligar(B, P);
    const auto& a = fpCTe->infCTeNorm.aquav;
    rllBCAFRMM->Caption = rtl::FormatFloat(",0.00", a.vPrest.ToDouble());
    rllValorAFRMM->Caption = rtl::FormatFloat(",0.00", a.vAFRMM.ToDouble());
    rllPortoEmbarque->Caption = a.prtEmb;
    rllPortoDestino->Caption = a.prtDest;
    rllIndNavioRebocador->Caption = a.xNavio;
    rllTipoNav->Caption = a.tpNav == VozuDFeConversao::TTipoNavegacao::tnInterior ? "INTERIOR" : "CABOTAGEM";
    static const char* const kDirecao[] = {"NORTE", "LESTE", "SUL", "OESTE"};
    rllDirecao->Caption = kDirecao[static_cast<int>(a.direc) & 3];
  };
  rlb_12_ModAereo->BeforePrint = [this](TRLBand& B, bool& P) {
    P = PageNumber() == 1 && Normal() && fpCTe->ide.modal == TModal::mdAereo;
    if (!P) return Desligar(B, P);
    const TCTe& c = *fpCTe;
    const auto& a = c.infCTeNorm.aereo;
    rllCaracAdServico->Caption = c.compl_.xCaracSer;
    rllCaracAdTransporte->Caption = c.compl_.xCaracAd;
    rllAWB->Caption = a.nOCA;
    rllTarifaCL->Caption = a.tarifa.CL;
    rllTarifaCodigo->Caption = a.tarifa.cTar;
    rllTarifaValor->Caption = rtl::FormatFloat(",0.00", a.tarifa.vTar.ToDouble());
    rllMinuta->Caption = rtl::FormatFloat("0000000000", a.nMinu);
    rllLojaAgenteEmissor->Caption = a.xLAgEmi;
    rllRetira->Caption = c.ide.retira == TvkteRetira::rtNao ? "NÃO" : "SIM";
    rllDadosRetira->Caption = c.ide.xDetRetira;
  };
  rlb_11_ModRodLot104->BeforePrint = [this](TRLBand& B, bool& P) {
    P = PageNumber() == 1 && fpCTe->infCTeNorm.rodo.lota == TvkteLotacao::ltSim && B.Height > 0;
    if (!P) return;
    const cte::TRodo& rodo = fpCTe->infCTeNorm.rodo;
    for (TRLMemo* m : {rlmTipo2, rlmPlaca2, rlmUF2, rlmRNTRC2, rlmCNPJForn, rlmNumCompra, rlmCNPJPg}) m->Lines.clear();
    rllNomeMotorista2->Caption = rllCPFMotorista2->Caption = rllLacres2->Caption = "";
    Cada(rodo.veic, [&](const auto& v, int) {
      rlmTipo2->Lines.push_back(v.tpVeic == TvkteTipoVeiculo::tvReboque ? "Reboque" : "Tração");
      rlmPlaca2->Lines.push_back(v.placa);
      rlmUF2->Lines.push_back(v.UF);
      rlmRNTRC2->Lines.push_back(v.prop.RNTRC);
    });
    Cada(rodo.valePed, [&](const auto& v, int) {
      rlmCNPJForn->Lines.push_back(foundation::FormatarCNPJ(v.CNPJForn));
      rlmNumCompra->Lines.push_back(v.nCompra);
      rlmCNPJPg->Lines.push_back(foundation::FormatarCNPJ(v.CNPJPg));
    });
    if (rodo.moto.Count() > 0) {
      rllNomeMotorista2->Caption = rodo.moto.Items(0)->xNome;
      rllCPFMotorista2->Caption = foundation::FormatarCPF(rodo.moto.Items(0)->CPF);
    }
    Cada(rodo.lacRodo, [&](const auto& l, int) { rllLacres2->Caption += l.nLacre + "/"; });
  };

  rlb_18_Recibo = &AddBand("rlb_18_Recibo", TRLBandType::btSummary, 46);
  LinhaH(*rlb_18_Recibo, "RLDrawCorte18", 0, 1, kLargura).Pen.Style = TRLPenStyle::psDot;
  {
    // The receipt under the cutting line.
    TRLBand& B = *rlb_18_Recibo;
    const std::size_t antes = B.Controls().size();
    recibo(B, "3", "N° ", rllNumCTe3, rllSerie3);
    for (std::size_t i = antes; i < B.Controls().size(); ++i) B.Controls()[i]->Top += 5;
  }
  // On the last page, where the summary prints: the receipt stays with the
  // document however many pages its rows take.
  rlb_18_Recibo->BeforePrint = [this](TRLBand& B, bool& P) {
    rllSerie3->Caption = rtl::FormatFloat("000", fpCTe->ide.serie);
    rllNumCTe3->Caption = NumeroNoveDigitos(fpCTe->ide.nCT);
    P = Normal() && fpCTe->ide.modal != TModal::mdAereo && fpDACTe->PosCanhoto == TPosRecibo::prRodape;
    B.Height = P ? 46 : 0;
  };
  rlb_17_Sistema = &AddBand("rlb_17_Sistema", TRLBandType::btSummary, 13);
  rlb_17_Sistema->AlignToBottom = true;
  Rotulo(*rlb_17_Sistema, "RLLabelImpressao", 0, 3, 370, 7, false, "DATA E HORA DA IMPRESSÃO: ");
  rllblSistema = &Rotulo(*rlb_17_Sistema, "rllblSistema", 371, 3, 371, 7, false, "", TRLAlignment::taRightJustify);
  rlb_17_Sistema->BeforePrint = [this](TRLBand&, bool&) {
    rllblSistema->Caption = fpDACTe->Sistema() + " - " + fpDACTe->Usuario();
  };
}

void TfrmDACTeRLRetratoA5::RLCTeBeforePrint(TRLReport&, bool&) {
  CarregarDocumentos();
  for (TRLBand* b : {rlb_11_ModRodLot104, rlb_12_ModAereo, rlb_13_ModAquaviario, rlb_14_ModFerroviario,
                     rlb_15_ModDutoviario})
    b->Height = 0;
  switch (fpCTe->ide.modal) {
    case TModal::mdRodoviario: rlb_11_ModRodLot104->Height = 64; break;
    case TModal::mdAereo: rlb_12_ModAereo->Height = 66; break;
    // The waterway block has content: it gets the height it needs.
    case TModal::mdAquaviario: rlb_13_ModAquaviario->Height = 60; break;
    default: break;
  }
  Title = "CT-e: " + NumeroNoveDigitos(fpCTe->ide.nCT);
}

void TfrmDACTeRLRetratoA5::CarregarDocumentos() {
  const TCTe& c = *fpCTe;
  DocumentosDataSet.Rows.clear();
  fpContaDocumentos = 0;
  const std::string rem = foundation::FormatarCNPJouCPF(c.rem.CNPJCPF);
  const auto& d = c.infCTeNorm.infDoc;
  Cada(d.infNF, [&](const auto& nf, int) { AdicionarDocumento("NF", rem, nf.serie + "-" + nf.nDoc); });
  Cada(d.infNFe, [&](const auto& e, int) {
    AdicionarDocumento("NF-E " + NumeroDaChave(e.chave), FormatarChaveAcesso(e.chave), "");
  });
  Cada(d.infOutros, [&](const auto& o, int) {
    switch (o.tpDoc) {
      case TvkteTipoDocumento::tdDeclaracao: AdicionarDocumento("DECLAR", rem, "Declaração Doc.: " + o.nDoc); break;
      case TvkteTipoDocumento::tdDutoviario: AdicionarDocumento("DUTO", rem, "Dutoviário Doc.: " + o.nDoc); break;
      case TvkteTipoDocumento::tdOutros:
        AdicionarDocumento("Outros", rem, rtl::Trim(o.descOutros).substr(0, 20) + " Doc.: " + o.nDoc);
        break;
      default: AdicionarDocumento("", "", ""); break;
    }
  });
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
      Cada(id.idDocAntEle,
           [&](const auto& e, int) { AdicionarDocumento("CT-E", FormatarChaveAcesso(v3 ? e.chCTe : e.chave), ""); });
    });
  });
  DocumentosDataSet.SetRecNo(DocumentosDataSet.RecordCount() > 0 ? 1 : 0);
}

void TfrmDACTeRLRetratoA5::PreencherValores() {
  const TCTe& c = *fpCTe;
  const auto& carga = c.infCTeNorm.infCarga;
  rllProdPredominante->Caption = carga.proPred;
  rllOutrasCaracCarga->Caption = carga.xOutCat;
  for (TRLMemo* m : rlmQtdUnidMedida) m->Lines.clear();
  rllNomeSeguradora->Caption = rllRespSeguroMerc->Caption = rllNroApolice->Caption = rllNroAverbacao->Caption = "";
  for (int i = 0; i < 3; ++i) rlmCompNome[i]->Lines.clear(), rlmCompValor[i]->Lines.clear();
  Cada(carga.infQ, [&](const auto& q, int) {
    const double qtd = q.qCarga.ToDouble();
    switch (q.cUnid) {
      case TUnidMed::uM3: rlmQtdUnidMedida[3]->Lines.push_back(Fmt(qtd, ",0.0000")); break;
      case TUnidMed::uKG:
      case TUnidMed::uTON: {
        const std::string tp = rtl::UpperCase(rtl::Trim(q.tpMed));
        const int col = tp == "PESO BRUTO" ? 0 : (tp == "PESO BASE DE CALCULO" || tp == "PESO BC") ? 1 : 2;
        rlmQtdUnidMedida[col]->Lines.push_back(Fmt(q.cUnid == TUnidMed::uTON ? qtd * 1000 : qtd, ",0.0000"));
        break;
      }
      default:
        rlmQtdUnidMedida[4]->Lines.push_back(q.tpMed);
        rlmQtdUnidMedida[4]->Lines.push_back(Fmt(qtd, ",0.0000") + " " + forms::UnidMedToDescStr(q.cUnid));
        break;
    }
  });
  if (c.infCTeNorm.seg.Count() > 0) {
    const auto& s = *c.infCTeNorm.seg.Items(0);
    rllNomeSeguradora->Caption = s.xSeg;
    rllRespSeguroMerc->Caption = TpRspSegToDescStr(s.respSeg);
    rllNroApolice->Caption = s.nApol;
    rllNroAverbacao->Caption = s.nAver;
  }
  for (int i = 0; i < c.vPrest.Comp.Count() && i < 12; ++i) {
    rlmCompNome[i % 3]->Lines.push_back(c.vPrest.Comp.Items(i)->xNome);
    rlmCompValor[i % 3]->Lines.push_back(Fmt(c.vPrest.Comp.Items(i)->vComp.ToDouble(), "#,###,###,##0.00"));
  }
  rllVlrTotServico->Caption = Fmt(c.vPrest.vTPrest.ToDouble(), "#,###,###,###,##0.00");
  rllVlrTotReceber->Caption = Fmt(c.vPrest.vRec.ToDouble(), "#,###,###,###,##0.00");
  const auto& icms = c.imp.ICMS;
  rllSitTrib->Caption = CSTICMSToDescStr(icms.CST);
  const char* m0 = "#,##0.00";
  const char* m2 = "###,###,##0.00";
  const auto quatro = [&](const std::string& B, const std::string& A, const std::string& V, const std::string& R) {
    rllBaseCalc->Caption = B;
    rllAliqICMS->Caption = A;
    rllVlrICMS->Caption = V;
    rllRedBaseCalc->Caption = R;
  };
  bool limpaST = true;
  switch (icms.CST) {
    case TCSTIcms::cst00:
      quatro(Fmt(icms.ICMS00.vBC.ToDouble(), m2), Fmt(icms.ICMS00.pICMS.ToDouble(), m0),
             Fmt(icms.ICMS00.vICMS.ToDouble(), m0), "");
      break;
    case TCSTIcms::cst20:
      quatro(Fmt(icms.ICMS20.vBC.ToDouble(), m2), Fmt(icms.ICMS20.pICMS.ToDouble(), m0),
             Fmt(icms.ICMS20.vICMS.ToDouble(), m0), Fmt(icms.ICMS20.pRedBC.ToDouble(), m0));
      break;
    case TCSTIcms::cst40:
    case TCSTIcms::cst41:
    case TCSTIcms::cst45:
    case TCSTIcms::cst51:
    case TCSTIcms::cstICMSSN: quatro("", "", "", ""); break;
    case TCSTIcms::cst60:
      limpaST = false;
      quatro(Fmt(icms.ICMS60.vBCSTRet.ToDouble(), m2), Fmt(icms.ICMS60.pICMSSTRet.ToDouble(), m0), "", "");
      if (c.infCte.versao >= 3)
        rllVlrICMS->Caption = Fmt(icms.ICMS60.vICMSSTRet.ToDouble(), m2);
      else
        rllICMS_ST->Caption = Fmt(icms.ICMS60.vICMSSTRet.ToDouble(), m2);
      break;
    case TCSTIcms::cst90:
      quatro(Fmt(icms.ICMS90.vBC.ToDouble(), m2), Fmt(icms.ICMS90.pICMS.ToDouble(), m0),
             Fmt(icms.ICMS90.vICMS.ToDouble(), m2), Fmt(icms.ICMS90.pRedBC.ToDouble(), m0));
      break;
    case TCSTIcms::cstICMSOutraUF:
      quatro(Fmt(icms.ICMSOutraUF.vBCOutraUF.ToDouble(), m2), Fmt(icms.ICMSOutraUF.pICMSOutraUF.ToDouble(), m0),
             Fmt(icms.ICMSOutraUF.vICMSOutraUF.ToDouble(), m2), Fmt(icms.ICMSOutraUF.pRedBCOutraUF.ToDouble(), m0));
      break;
    default: limpaST = false; break;
  }
  if (limpaST) rllICMS_ST->Caption = "";
}

}  // namespace vero::documents::forms
