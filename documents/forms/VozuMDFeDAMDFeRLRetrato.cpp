/*
 * Lays out the portrait DAMDFE once in the constructor and fills it from the manifest while the
 * report runs. RLMDFeBeforePrint sets what holds for the whole print; the band handlers then write
 * their values just before their band is drawn, and the first header band also fills the controls
 * of the second. The document list is driven by subItens: its handler cuts the cities into parts,
 * its data-record callback selects one part, and rlbItens prints the lines of that part. These
 * steps share FPartes, FNumItem and FPrimeiraLinha, so their order matters. fpMDFe and fpDAMDFe
 * must be set before printing, since the handlers use them unchecked.
 */
#include "documents/forms/VozuMDFeDAMDFeRLRetrato.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/dfe/ValidadoresDFe.h"
#include "documents/core/report/VozuDFeReportFortes.h"
#include "documents/forms/FormsConstrutores.h"
#include "documents/forms/VozuMDFeDAMDFeRLClass.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/FormatarDocumento.h"

namespace vero::documents::forms {

using namespace vero::documents::report;
using mdfe::TModalMDFe;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

namespace {

// The fixed columns are laid out to fill this width: the boxes of the first band run 70 + 60 + 120
// + 70 + 190 + 110 + 120 = 740. Changing it means moving them too.
constexpr double kLargura = 740;
constexpr TRLColor clAzulClaro = 0xDDEBF7;
constexpr TRLColor clCinzaClaro = 0xE6E6E6;
constexpr const char* kCourier = "Courier New";
// Lines of a city in one record: a part always fits the first page's room.
constexpr std::size_t kLinhasPorParte = 30;

TRLLabel& Texto(TRLBand& B, const std::string& ANome, double AL, double AT, double AW, double APx, bool ABold,
                const std::string& ACaption, TRLAlignment AAlign = TRLAlignment::taLeftJustify) {
  // The label is three units taller than its font, so an 11 pixel text takes 14.
  TRLLabel& l = B.Add<TRLLabel>(ANome, AL, AT, AW, APx + 3);
  l.Font = FontePx(APx, ABold, "Arial");
  l.Caption = ACaption;
  l.Alignment = AAlign;
  return l;
}

TRLMemo& MemoArial(TRLBand& B, const std::string& ANome, double AL, double AT, double AW, double AH, double APx,
                   bool ABold = false) {
  TRLMemo& m = B.Add<TRLMemo>(ANome, AL, AT, AW, AH);
  m.Font = FontePx(APx, ABold, "Arial");
  return m;
}

// A coloured box with its caption over the value label.
TRLLabel& Caixa(TRLBand& B, const std::string& ANome, const std::string& ALegenda, double AL, double AT, double AW,
                double AH, TRLColor ACor) {
  // The filled box is added before its two labels, so that the fill does not end up over the text.
  TRLDraw& d = B.Add<TRLDraw>("RLDraw" + ANome, AL, AT, AW, AH);
  d.Brush.Color = ACor;
  d.Brush.Style = TRLBrushStyle::bsSolid;
  // The "cap_" name is what the constructor passes to FindControl to reach captions that change
  // with the data, so the prefix must stay the same in both places.
  Texto(B, "cap_" + ANome, AL + 3, AT + 2, AW - 6, 8, true, ALegenda);
  // The value starts just below the middle of the box: a box at 142 with height 42 puts it at 142
  // + 21 + 1 = 164.
  return Texto(B, ANome, AL + 3, AT + AH / 2 + 1, AW - 6, 11, false, "");
}

// The caption of a column over its growing memo.
TRLMemo& Coluna(TRLBand& B, const std::string& ANome, const std::string& ALegenda, double AL, double AT, double AW,
                double AH) {
  Texto(B, "cap_" + ANome, AL, AT, AW, 8, true, ALegenda);
  TRLMemo& m = MemoArial(B, ANome, AL, AT + 12, AW, AH, 9);
  // The memo grows with its lines, so AH is a starting height; the bands that hold such columns
  // set AutoExpand to grow along.
  m.AutoSize = true;
  return m;
}

std::string DataHora(rtl::TDateTime AData, std::string_view AMascara = "") {
  // A zero date means not filled in, and gives an empty text instead of the calendar's starting
  // date.
  return AData == 0 ? "" : foundation::FormatDateTimeBr(AData, AMascara);
}

std::string Prefixado(const char* APrefixo, const std::string& ADado) { return std::string(APrefixo) + ADado; }

}  // namespace

TfrlDAMDFeRLRetrato::TfrlDAMDFeRLRetrato() {
  Title = "Manifesto - Retrato";
  Margins = {7, 7, 7, 7};
  Font = FontePx(8, false, kCourier);
  BeforePrint = Handler(&TfrlDAMDFeRLRetrato::RLMDFeBeforePrint);
  // The report itself has a single record, as record 2 already signals the end. Repetition by city
  // comes from subItens further down.
  OnDataRecord = [](TRLReport&, int ARecNo, bool& AEof) { AEof = ARecNo > 1; };

  rlb_1_DadosManifesto = &AddBand("rlb_1_DadosManifesto", TRLBandType::btHeader, 187);
  {
    TRLBand& B = *rlb_1_DadosManifesto;
    rliLogo = &B.Add<TRLImage>("rliLogo", 2, 3, 100, 90);
    rliLogo->Center = true;
    rliLogo->Scaled = true;
    rlmEmitente = &MemoArial(B, "rlmEmitente", 108, 3, 460, 18, 13, true);
    rlmDadosEmitente = &MemoArial(B, "rlmDadosEmitente", 108, 24, 460, 72, 8);
    Texto(B, "RLLabelDAMDFE", 2, 104, 120, 16, true, "DAMDFE");
    rlmTitulo = &MemoArial(B, "rlmTitulo", 126, 104, 440, 20, 8);
    rlmTitulo->Lines = {"Documento Auxiliar de Manifesto Eletrônico de Documentos Fiscais"};
    imgQRCode = &B.Add<TRLQRCode>("imgQRCode", kLargura - 162, 3, 162, 136);
    // Byte mode, with no byte-order mark in front of the URL.
    imgQRCode->EncodingMode = 5;
    rllModelo = &Caixa(B, "rllModelo", "MODELO", 0, 142, 70, 42, clAzulClaro);
    rllSerie = &Caixa(B, "rllSerie", "SÉRIE", 70, 142, 60, 42, clAzulClaro);
    rllNumMDFe = &Caixa(B, "rllNumMDFe", "NÚMERO", 130, 142, 120, 42, clAzulClaro);
    // The value label of this box stays empty. The page counter below is laid at the same spot,
    // 250 + 3 = 253 and 142 + 21 + 1 = 164, with the width 70 - 6 = 64.
    Caixa(B, "rllFolha", "FOLHA", 250, 142, 70, 42, clAzulClaro);
    RLSystemInfo1 = &B.Add<TRLSystemInfo>("RLSystemInfo1", 253, 164, 64, 14);
    // Prints the page together with the page total, padded to two digits by the next line.
    RLSystemInfo1->Info = TRLInfoType::itFullPageNumber;
    RLSystemInfo1->Digitos = 2;
    RLSystemInfo1->Font = FontePx(11, false, "Arial");
    rllEmissao = &Caixa(B, "rllEmissao", "DATA E HORA DE EMISSÃO", 320, 142, 190, 42, clAzulClaro);
    rllUFCarrega = &Caixa(B, "rllUFCarrega", "UF Carrega", 510, 142, 110, 42, clAzulClaro);
    rllUFDescarrega = &Caixa(B, "rllUFDescarrega", "UF Descar.", 620, 142, 120, 42, clAzulClaro);
  }
  rlb_1_DadosManifesto->BeforePrint = Handler(&TfrlDAMDFeRLRetrato::rlb_1_DadosManifestoBeforePrint);

  rlb_2 = &AddBand("rlb_2", TRLBandType::btHeader, 128);
  {
    TRLBand& B = *rlb_2;
    rllModal = &Texto(B, "rllModal", 0, 2, kLargura, 12, true, "", TRLAlignment::taCenter);
    rllqCTe = &Caixa(B, "rllqCTe", "QTDE CT-e", 0, 20, 80, 34, clCinzaClaro);
    rllqNFeMDFe = &Caixa(B, "rllqNFeMDFe", "", 80, 20, 80, 34, clCinzaClaro);
    // Caixa returns the value label alone, so the caption is looked up by name. It was created
    // empty because its text depends on whether NF-e or MDF-e are counted; the cast gives null if
    // the name no longer matches.
    lblQTDENFeMDFe = dynamic_cast<TRLLabel*>(B.FindControl("cap_rllqNFeMDFe"));
    rllPesoTotal = &Caixa(B, "rllPesoTotal", "", 160, 20, 130, 34, clCinzaClaro);
    rlLabel12 = dynamic_cast<TRLLabel*>(B.FindControl("cap_rllPesoTotal"));
    Texto(B, "RLLabelFisco", 300, 18, 440, 8, true, "Controle do Fisco");
    RLBarcode1 = &B.Add<TRLBarcode>("RLBarcode1", 300, 30, 440, 40);
    RLBarcode1->AutoFit = true;
    Texto(B, "RLLabelChave", 300, 74, 440, 8, true, "Chave de acesso");
    rllChave = &Texto(B, "rllChave", 300, 85, 440, 11, false, "");
    Texto(B, "RLLabelProtocolo", 0, 58, 290, 8, true, "Protocolo de autorização de uso");
    // Lies behind the protocol memo and stands out from it by two units at the sides and one above
    // and below. Black and hidden by default, it shows when a contingency document has no
    // protocol.
    RLPanel_Contingencia = &B.Add<TRLDraw>("RLPanel_Contingencia", 0, 68, 290, 44);
    RLPanel_Contingencia->Brush.Color = clBlack;
    RLPanel_Contingencia->Brush.Style = TRLBrushStyle::bsSolid;
    rllProtocolo = &MemoArial(B, "rllProtocolo", 2, 69, 286, 42, 8, true);
    Texto(B, "RLLabelConsulte", 300, 104, 70, 9, true, "Consulte em:");
    rllConsulta = &Texto(B, "rllConsulta", 372, 104, 368, 9, false, "");
  }
  rlb_2->BeforePrint = Handler(&TfrlDAMDFeRLRetrato::rlb_3_AereoBeforePrint);

  rlb_2_Rodo = &AddBand("rlb_2_Rodo", TRLBandType::btHeader, 208);
  {
    TRLBand& B = *rlb_2_Rodo;
    // Trailers, drivers and toll vouchers add lines to the memos, so the band has to grow past its
    // 208 units when they do not fit.
    B.AutoExpand = true;
    Texto(B, "RLLabelVeiculo", 0, 2, 240, 10, true, "Veículo");
    rlmPlaca = &Coluna(B, "rlmPlaca", "Placa", 0, 16, 120, 60);
    rlmRNTRC = &Coluna(B, "rlmRNTRC", "RNTRC", 120, 16, 120, 60);
    Texto(B, "RLLabelCondutor", 250, 2, 490, 10, true, "Condutor");
    rlmCPF = &Coluna(B, "rlmCPF", "CPF", 250, 16, 110, 60);
    rlmCondutor = &Coluna(B, "rlmCondutor", "Nome", 360, 16, 380, 60);
    Texto(B, "RLLabelValePed", 0, 96, 450, 10, true, "Vale Pedágio");
    rlmRespCNPJ = &Coluna(B, "rlmRespCNPJ", "Responsável CNPJ", 0, 110, 150, 60);
    rlmFornCNPJ = &Coluna(B, "rlmFornCNPJ", "Fornecedor CNPJ", 150, 110, 150, 60);
    rlmNumComprovante = &Coluna(B, "rlmNumComprovante", "N. Comprovante", 300, 110, 150, 60);
    Texto(B, "RLLabelRespSeguro", 460, 96, 140, 10, true, "Responsável pelo Seguro - ");
    // Sits to the right of its caption, not under it, because it holds a single line.
    rlmRespSeguro = &MemoArial(B, "rlmRespSeguro", 600, 96, 140, 12, 9);
    rlmRespSeguradora = &Coluna(B, "rlmRespSeguradora", "Nome da Seguradora", 460, 110, 150, 60);
    rlmRespApolice = &Coluna(B, "rlmRespApolice", "Número da Apólice", 610, 110, 130, 60);
  }
  rlb_2_Rodo->BeforePrint = Handler(&TfrlDAMDFeRLRetrato::rlb_2_RodoBeforePrint);

  rlb_3_Aereo = &AddBand("rlb_3_Aereo", TRLBandType::btHeader, 20);
  rlb_3_Aereo->Visible = false;
  rlb_3_Aereo->BeforePrint = Handler(&TfrlDAMDFeRLRetrato::rlb_3_AereoBeforePrint);

  rlb_4_Aquav = &AddBand("rlb_4_Aquav", TRLBandType::btHeader, 121);
  {
    TRLBand& B = *rlb_4_Aquav;
    B.AutoExpand = true;
    Texto(B, "cap_rllCodEmbar", 0, 2, 200, 8, true, "Código da Embarcação");
    rllCodEmbar = &Texto(B, "rllCodEmbar", 0, 14, 200, 11, false, "");
    Texto(B, "cap_rllNomeEmbar", 200, 2, 540, 8, true, "Nome da Embarcação");
    rllNomeEmbar = &Texto(B, "rllNomeEmbar", 200, 14, 540, 11, false, "");
    rlmCodCarreg = &Coluna(B, "rlmCodCarreg", "Código", 0, 34, 80, 70);
    rlmNomeCarreg = &Coluna(B, "rlmNomeCarreg", "Nome do Terminal de Carregamento", 80, 34, 290, 70);
    rlmCodDescarreg = &Coluna(B, "rlmCodDescarreg", "Código", 370, 34, 80, 70);
    rlmNomeDescarreg = &Coluna(B, "rlmNomeDescarreg", "Nome do Terminal de Descarregamento", 450, 34, 290, 70);
  }
  rlb_4_Aquav->BeforePrint = Handler(&TfrlDAMDFeRLRetrato::rlb_4_AquavBeforePrint);

  rlb_5_Ferrov = &AddBand("rlb_5_Ferrov", TRLBandType::btHeader, 20);
  rlb_5_Ferrov->Visible = false;
  rlb_5_Ferrov->BeforePrint = Handler(&TfrlDAMDFeRLRetrato::rlb_5_FerrovBeforePrint);

  rlb_7_Documentos_Titulos = &AddBand("rlb_7_Documentos_Titulos", TRLBandType::btHeader, 46);
  {
    TRLBand& B = *rlb_7_Documentos_Titulos;
    Texto(B, "RLLabelRelacao", 0, 4, kLargura, 12, true, "Relação dos Documentos Fiscais Eletrônicos",
          TRLAlignment::taCenter);
    Texto(B, "RLLabelTpDoc1", 0, 28, 70, 8, true, "Tp. Doc.");
    Texto(B, "RLLabelCNPJ1", 70, 28, 150, 8, true, "CNPJ/CPF Emitente");
    Texto(B, "RLLabelSerie1", 220, 28, 150, 8, true, "Série/Nro. Documento");
    Texto(B, "RLLabelTpDoc2", 370, 28, 70, 8, true, "Tp Doc.");
    Texto(B, "RLLabelCNPJ2", 440, 28, 150, 8, true, "CNPJ/CPF Emitente");
    Texto(B, "RLLabelSerie2", 590, 28, 150, 8, true, "Série/Nro. Documento");
  }
  rlb_7_Documentos_Titulos->BeforePrint = Handler(&TfrlDAMDFeRLRetrato::rlb_7_Documentos_TitulosBeforePrint);

  subItens = &AddSubDetail("subItens");
  subItens->BeforePrint = Handler(&TfrlDAMDFeRLRetrato::subItensBeforePrint);
  // Records count from 1 and FPartes from 0, hence the minus one. With three parts, record 4
  // reports the end and returns before the vector is indexed. FPartes must already have been
  // filled by subItensBeforePrint; FNumItem and FPrimeiraLinha tell rlbItensBeforePrint what to
  // print.
  subItens->OnDataRecord = [this](TRLSubDetail&, int ARecNo, bool& AEof) {
    AEof = static_cast<int>(FPartes.size()) < ARecNo;
    if (AEof) return;
    FNumItem = FPartes[static_cast<std::size_t>(ARecNo - 1)].Cidade;
    FPrimeiraLinha = FPartes[static_cast<std::size_t>(ARecNo - 1)].PrimeiraLinha;
  };
  rlbItens = &subItens->AddBand("rlbItens", TRLBandType::btDetail, 38);
  {
    TRLBand& B = *rlbItens;
    rlbMunicipio = &Texto(B, "rlbMunicipio", 0, 0, kLargura, 9, true, "");
    rlmChave1 = &B.Add<TRLMemo>("rlmChave1", 0, 14, kLargura, 20);
    rlmChave1->Font = FontePx(8, false, kCourier);
    // Both columns of documents are joined in one text line, and wrapping would break the pairs
    // apart. The fixed-width font keeps the second column aligned.
    rlmChave1->WordWrap = false;
    rlmChave2 = &B.Add<TRLMemo>("rlmChave2", 370, 14, 370, 20);
    rlmChave2->Font = FontePx(8, false, kCourier);
  }
  rlbItens->BeforePrint = Handler(&TfrlDAMDFeRLRetrato::rlbItensBeforePrint);
  rlbItens->AfterPrint = Handler(&TfrlDAMDFeRLRetrato::rlbItensAfterPrint);

  // Created as a summary band, but RLMDFeBeforePrint turns it into a page footer before the print
  // starts.
  rlb_6_Observacao = &AddBand("rlb_6_Observacao", TRLBandType::btSummary, 152);
  {
    TRLBand& B = *rlb_6_Observacao;
    Texto(B, "RLLabelObservacao", 0, 2, kLargura, 9, true, "Observação");
    rlmObservacao = &MemoArial(B, "rlmObservacao", 0, 14, kLargura, 80, 9);
    // The two large grey messages lie across the observation memo, which covers 14 to 94, so they
    // read like a stamp over the text.
    rllMsg1 = &Texto(B, "rllMsg1", 0, 40, kLargura, 27, true, "", TRLAlignment::taCenter);
    rllMsg1->Font.Color = clGray;
    rllMsg2 = &Texto(B, "rllMsg2", 0, 80, kLargura, 27, true, "", TRLAlignment::taCenter);
    rllMsg2->Font.Color = clGray;
    rllDataHoraImpressao = &Texto(B, "rllDataHoraImpressao", 0, 136, 370, 8, false, "");
    rllSistema = &Texto(B, "rllSistema", 370, 136, 370, 8, false, "", TRLAlignment::taRightJustify);
  }
  rlb_6_Observacao->BeforePrint = Handler(&TfrlDAMDFeRLRetrato::rlb_6_ObservacaoBeforePrint);
}

void TfrlDAMDFeRLRetrato::RLMDFeBeforePrint(TRLReport&, bool&) {
  // Replaces the title given in the constructor once the print starts.
  Title = "Manifesto Eletrônico de Documentos Fiscais - MDF-e";
  // Run by each form for itself, so the later forms of a chain get the configured margins too, not
  // just the first.
  TDFeReportFortes::AjustarMargem(*this, *fpDAMDFe);
  rlb_6_Observacao->BandType = TRLBandType::btFooter;
  rlbItens->AutoExpand = true;
  rlbMunicipio->Visible = fpDAMDFe->ExibirMunicipioDescarregamento;
  rlmChave1->Lines.clear();
  // The first memo takes the full width because a line already holds both columns; the second memo
  // is hidden for the same reason.
  rlmChave1->Width = kLargura;
  rlmChave1->AutoSize = true;
  rlmChave2->Visible = false;
  rllConsulta->Caption = fpDAMDFe->SiteConsulta;
  // Trimmed for the test alone, so a text of blanks hides the code; the encoded text is the field
  // as it stands.
  const std::string qr = rtl::Trim(fpMDFe->infMDFeSupl.qrCodMDFe);
  imgQRCode->Visible = !qr.empty();
  imgQRCode->Text = fpMDFe->infMDFeSupl.qrCodMDFe;
}

void TfrlDAMDFeRLRetrato::rlb_1_DadosManifestoBeforePrint(TRLBand&, bool&) {
  const TMDFe& m = *fpMDFe;
  const TVozuMDFeDAMDFeRL& R = *fpDAMDFe;
  // This band's handler runs again on later pages, where the key, totals and road data are left
  // out to give the room to the document list.
  if (PageNumber() > 1) {
    rlb_2_Rodo->Visible = false;
    rlb_2->Visible = false;
  }
  rlmTitulo->Layout = TRLLayout::tlCenter;
  rlmTitulo->Font.Size = 6;

  if (!TDFeReportFortes::CarregarLogo(*rliLogo, R.Logo())) {
    rlmDadosEmitente->Left = rlmEmitente->Left;
    rlmDadosEmitente->Width = rlmEmitente->Width;
  }
  // An expanded logo takes the place of the issuer's name and address, so those memos are hidden
  // and not filled.
  if (R.ExpandeLogoMarca()) {
    rliLogo->SetBounds(2, 3, 317, 163);
    TDFeReportFortes::AjustarLogo(*rliLogo, fpDAMDFe->ExpandeLogoMarcaConfig());
    rlmEmitente->Visible = false;
    rlmDadosEmitente->Visible = false;
  } else {
    rlmEmitente->Visible = true;
    rlmDadosEmitente->Visible = true;
    const auto& e = m.emit;
    const auto& end = e.enderEmit;
    rlmEmitente->Lines = {e.xNome};
    auto& L = rlmDadosEmitente->Lines;
    // The handler runs once a page, and without clearing, the address would be appended again on
    // page 2.
    L.clear();
    std::string linha = end.xLgr;
    if (!end.xBairro.empty()) linha += ", " + end.xBairro;
    // A street number of "0" stands for none and is left out: the line ends after the district.
    if (end.nro != "0") linha += ", " + end.nro;
    L.push_back(linha);
    if (!end.xCpl.empty()) L.push_back(end.xCpl);
    L.push_back(end.xMun + " - " + end.UF + "   CEP: " + foundation::FormatarCEP(end.CEP));
    // A CPF has 11 digits and a CNPJ 14, so counting digits after removing punctuation selects the
    // right label.
    L.push_back(std::string(foundation::OnlyNumber(e.CNPJCPF).size() > 11 ? "CNPJ: " : "CPF: ") +
                foundation::FormatarCNPJouCPF(e.CNPJCPF) + "   IE: " + e.IE);
    L.push_back("TEL.: " + foundation::FormatarFone(end.fone));
    L.push_back(R.Site() + "  " + R.Email());
  }

  // Skips the four letters "MDFe" in front of the 44-digit key. The size test gives an empty key
  // for a short Id, where substr would throw if the start lay past the end.
  const std::string chave = m.infMDFe.Id.size() > 4 ? m.infMDFe.Id.substr(4, 44) : "";
  RLBarcode1->Caption = chave;
  rllChave->Caption = FormatarChaveAcesso(chave);

  rllProtocolo->Lines.clear();
  rllProtocolo->Font.Size = 8;
  rllProtocolo->Font.Bold = true;
  // The look is reset in full on each call, because the contingency branch below changes the
  // colours and the panel.
  rllProtocolo->Transparent = false;
  rllProtocolo->Color = clWhite;
  rllProtocolo->Font.Color = clBlack;
  RLPanel_Contingencia->Visible = false;
  const std::string linhaProtocolo = m.procMDFe.nProt + "   " + DataHora(m.procMDFe.dhRecbto);
  if (m.ide.tpEmis == TVozuTipoEmissao::teNormal) {
    // A protocol given in the settings takes precedence, but just for normal emission.
    rllProtocolo->Lines.push_back(!R.Protocolo.empty() ? R.Protocolo : linhaProtocolo);
  } else if (!m.procMDFe.nProt.empty()) {
    // Issued in contingency and authorised since: the protocol is printed as usual and the warning
    // is dropped.
    rllProtocolo->Lines.push_back(linhaProtocolo);
  } else {
    // Still without authorisation: light text on a black panel warns that the document must be
    // authorised within 168 hours of the emission time shown.
    RLPanel_Contingencia->Visible = true;
    rllProtocolo->Color = clBlack;
    rllProtocolo->Font.Color = clCinzaClaro;
    rllProtocolo->Lines.push_back(
        "EMISSÃO EM CONTINGÊNCIA. Obrigatória a autorização em 168 horas após esta Emissão (" +
        DataHora(m.ide.dhEmi, "dd/mm/yyyy hh:nn") + ")");
  }

  rllModelo->Caption = m.ide.mod;
  // Padded to three places, so series 1 prints as "001".
  rllSerie->Caption = foundation::Poem_Zeros(m.ide.serie, 3);
  rllNumMDFe->Caption = FormatarNumeroDocumento(std::to_string(m.ide.nMDF));
  rllEmissao->Caption = DataHora(m.ide.dhEmi);
  rllUFCarrega->Caption = m.ide.UFIni;
  rllUFDescarrega->Caption = m.ide.UFFim;

  switch (m.ide.modal) {
    case TModalMDFe::moRodoviario: rllModal->Caption = "MODAL RODOVIÁRIO DE CARGA"; break;
    case TModalMDFe::moAereo: rllModal->Caption = "MODAL AÉREO DE CARGA"; break;
    case TModalMDFe::moAquaviario: rllModal->Caption = "MODAL AQUAVIÁRIO DE CARGA"; break;
    case TModalMDFe::moFerroviario: rllModal->Caption = "MODAL FERROVIÁRIO DE CARGA"; break;
  }

  rllqCTe->Caption = foundation::FormatFloatBr(m.tot.qCTe, "#0");
  lblQTDENFeMDFe->Caption = "QTDE NF-e";
  rllqNFeMDFe->Caption = foundation::FormatFloatBr(m.tot.qNFe, "#0");
  // One box serves two counts. NF-e is the default, and a manifest that carries MDF-e replaces
  // both caption and number, even if it has NF-e as well.
  if (m.tot.qMDFe > 0) {
    lblQTDENFeMDFe->Caption = "QTDE MDF-e";
    rllqNFeMDFe->Caption = foundation::FormatFloatBr(m.tot.qMDFe, "#0");
  }
  // Code "02" means tonnes; other units are captioned as kilograms. The quantity itself is printed
  // unconverted.
  rlLabel12->Caption = VozuDFeConversao::UnidMedToStr(m.tot.cUnid) == "02" ? "PESO TOTAL (Ton)" : "PESO TOTAL (Kg)";
  rllPesoTotal->Caption = foundation::FormatFloatBr(m.tot.qCarga, ",#0.0000");
}

// The modal bands' own handlers enable them again when their modal applies.
void TfrlDAMDFeRLRetrato::rlb_2_RodoBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TMDFe& m = *fpMDFe;
  PrintIt = m.ide.modal == TModalMDFe::moRodoviario;
  // Besides refusing to print, the band drops to height 0 so it reserves no room on the page for
  // other modals. The 208 repeats the height used in the constructor; change both together.
  Sender.Height = PrintIt ? 208 : 0;
  if (!PrintIt) return;
  const auto& rodo = m.rodo;
  // The owner's own RNTRC comes first. Without one, the carrier's is used, which sits in infANTT
  // from layout version 3 on and directly in rodo before that.
  const auto rntrc = [&](const std::string& AProp) {
    if (!AProp.empty()) return AProp;
    return m.infMDFe.versao >= 3 ? rodo.infANTT.RNTRC : rodo.RNTRC;
  };
  for (TRLMemo* memo : {rlmPlaca, rlmRNTRC, rlmCPF, rlmCondutor, rlmRespCNPJ, rlmFornCNPJ, rlmNumComprovante,
                        rlmRespSeguro, rlmRespSeguradora, rlmRespApolice})
    memo->Lines.clear();
  // The tractor goes first and the trailers follow. Plate and RNTRC are pushed in pairs, even when
  // the RNTRC is empty, so that the same row in both columns belongs to the same vehicle.
  rlmPlaca->Lines.push_back(foundation::FormatarPlaca(rodo.veicTracao.placa) + " - " + rodo.veicTracao.UF);
  rlmRNTRC->Lines.push_back(rntrc(rodo.veicTracao.prop.RNTRC));
  Cada(rodo.veicReboque, [&](const auto& r, int) {
    rlmPlaca->Lines.push_back(foundation::FormatarPlaca(r.placa) + " - " + r.UF);
    rlmRNTRC->Lines.push_back(rntrc(r.prop.RNTRC));
  });
  Cada(rodo.veicTracao.condutor, [&](const auto& c, int) {
    rlmCPF->Lines.push_back(foundation::FormatarCPF(c.CPF));
    rlmCondutor->Lines.push_back(c.xNome);
  });
  // The vouchers may sit in either of two places; the list in rodo wins when it has entries,
  // otherwise the one in infANTT is used. The two are not merged.
  const auto& disp = rodo.valePed.disp.Count() > 0 ? rodo.valePed.disp : rodo.infANTT.valePed.disp;
  Cada(disp, [&](const auto& d, int) {
    rlmRespCNPJ->Lines.push_back(foundation::FormatarCNPJ(d.CNPJPg));
    rlmFornCNPJ->Lines.push_back(foundation::FormatarCNPJ(d.CNPJForn));
    rlmNumComprovante->Lines.push_back(d.nCompra);
  });
  // The heading has room for one responsible party, so the first policy decides it. The count is
  // checked first because item 0 need not exist; the loop below still lists the insurers and
  // policies.
  if (m.seg.Count() > 0) rlmRespSeguro->Lines.push_back(mdfe::RspSegMDFeToDescStr(m.seg.Items(0)->respSeg));
  Cada(m.seg, [&](const auto& s, int) {
    rlmRespSeguradora->Lines.push_back(s.xSeg);
    rlmRespApolice->Lines.push_back(s.nApol);
  });
}

void TfrlDAMDFeRLRetrato::rlb_3_AereoBeforePrint(TRLBand&, bool&) {
  const bool aereo = fpMDFe->ide.modal == TModalMDFe::moAereo;
  rlb_3_Aereo->Height = aereo ? 54 : 0;
}

void TfrlDAMDFeRLRetrato::rlb_4_AquavBeforePrint(TRLBand& Sender, bool& PrintIt) {
  const TMDFe& m = *fpMDFe;
  PrintIt = m.ide.modal == TModalMDFe::moAquaviario;
  // The same 121 as in the constructor, restored here or collapsed to 0 when the modal does not
  // apply.
  Sender.Height = PrintIt ? 121 : 0;
  if (!PrintIt) return;
  rllCodEmbar->Caption = m.aquav.cEmbar;
  rllNomeEmbar->Caption = m.aquav.xEmbar;
  for (TRLMemo* memo : {rlmCodCarreg, rlmNomeCarreg, rlmCodDescarreg, rlmNomeDescarreg}) memo->Lines.clear();
  // Code and name are pushed together, so the rows of the two columns stay paired.
  Cada(m.aquav.infTermCarreg, [&](const auto& t, int) {
    rlmCodCarreg->Lines.push_back(t.cTermCarreg);
    rlmNomeCarreg->Lines.push_back(t.xTermCarreg);
  });
  Cada(m.aquav.infTermDescarreg, [&](const auto& t, int) {
    rlmCodDescarreg->Lines.push_back(t.cTermDescarreg);
    rlmNomeDescarreg->Lines.push_back(t.xTermDescarreg);
  });
}

void TfrlDAMDFeRLRetrato::rlb_5_FerrovBeforePrint(TRLBand& Sender, bool& PrintIt) {
  PrintIt = fpMDFe->ide.modal == TModalMDFe::moFerroviario;
  Sender.Height = PrintIt ? 60 : 0;
}

void TfrlDAMDFeRLRetrato::rlb_7_Documentos_TitulosBeforePrint(TRLBand&, bool& PrintIt) {
  // The headings follow the same setting as the list itself, so they do not appear over nothing.
  PrintIt = fpDAMDFe->ImprimeRelacaoDFe;
}

void TfrlDAMDFeRLRetrato::subItensBeforePrint(TRLSubDetail&, bool& PrintIt) {
  PrintIt = fpDAMDFe->ImprimeRelacaoDFe;
  // One record a city, or more when its lines would not fit one page: a
  // band taller than the page would lose the documents below its end.
  FPartes.clear();
  for (int c = 0; c < fpMDFe->infDoc.infMunDescarga.Count(); ++c) {
    const std::size_t linhas = LinhasDaCidade(c).size();
    // The l == 0 test gives a city without documents one part, so its name can still be printed.
    // With 65 lines the parts start at 0, 30 and 60; with exactly 30 there is one part, since 30
    // is not below 30.
    for (std::size_t l = 0; l == 0 || l < linhas; l += kLinhasPorParte) FPartes.push_back({c, l});
  }
}

// Builds the printed lines of one city from scratch, in the order CT-e, CT, NF-e, NF, MDF-e. It
// runs once when the parts are cut and again when a part prints, and both runs must give the same
// lines, or the stored starting positions would no longer fit.
std::vector<std::string> TfrlDAMDFeRLRetrato::LinhasDaCidade(int ACidade) const {
  const TMDFe& m = *fpMDFe;
  const auto& cidade = *m.infDoc.infMunDescarga.Items(ACidade);
  // Prefixes of 14 characters, so the data of both columns line up.
  std::vector<std::string> entradas;
  Cada(cidade.infCTe, [&](const auto& d, int) {
    entradas.push_back(Prefixado("CT-e          ", FormatarChaveAcesso(d.chCTe)));
  });
  Cada(cidade.infCT, [&](const auto& d, int) {
    // A CT has no issuer of its own in this record, so the manifest issuer's number is printed;
    // the NF further down carries its own CNPJ.
    entradas.push_back(Prefixado("CT            ", foundation::FormatarCNPJouCPF(m.emit.CNPJCPF) + " - " +
                                                       std::to_string(d.serie) + "-" + d.nCT));
  });
  Cada(cidade.infNFe, [&](const auto& d, int) {
    entradas.push_back(Prefixado("NF-e          ", FormatarChaveAcesso(d.chNFe)));
  });
  Cada(cidade.infNF, [&](const auto& d, int) {
    entradas.push_back(Prefixado("NF            ", foundation::FormatarCNPJouCPF(d.CNPJ) + " - " +
                                                       std::to_string(d.serie) + "-" + std::to_string(d.nNF)));
  });
  Cada(cidade.infMDFeTransp, [&](const auto& d, int) {
    entradas.push_back(Prefixado("MDF-e         ", FormatarChaveAcesso(d.chMDFe)));
  });
  std::vector<std::string> esquerda, direita, linhas;
  // Entries alternate between left and right, so they read across the page. Five entries give
  // three lines: 0 with 1, 2 with 3, and 4 alone.
  for (std::size_t i = 0; i < entradas.size(); ++i) (i % 2 == 0 ? esquerda : direita).push_back(entradas[i]);
  // The left column has as many entries as the right or one more, so it sets the number of lines
  // and a missing partner becomes an empty text.
  for (std::size_t i = 0; i < esquerda.size(); ++i)
    linhas.push_back(esquerda[i] + "         " + (i < direita.size() ? direita[i] : std::string()));
  return linhas;
}

void TfrlDAMDFeRLRetrato::rlbItensBeforePrint(TRLBand&, bool&) {
  // FNumItem was set by the data-record callback of subItens for the current part, so this handler
  // depends on that having run.
  const auto& cidade = *fpMDFe->infDoc.infMunDescarga.Items(FNumItem);
  rlmChave1->Lines.clear();
  if (rlbMunicipio->Visible) {
    char buf[256];
    // snprintf limits the caption to 255 bytes plus the terminator; a longer city name is cut.
    std::snprintf(buf, sizeof buf, "Município de Descarregamento: %s ", cidade.xMunDescarga.c_str());
    rlbMunicipio->Caption = buf;
  }
  const std::vector<std::string> linhas = LinhasDaCidade(FNumItem);
  // The part ends after 30 lines or at the city's last line: of 65 lines, the part starting at 30
  // stops at 60 and the one starting at 60 stops at 65.
  const std::size_t fim = std::min(linhas.size(), FPrimeiraLinha + kLinhasPorParte);
  for (std::size_t i = FPrimeiraLinha; i < fim; ++i) rlmChave1->Lines.push_back(linhas[i]);
  // A blank line closes the city after its last part and separates it from the next one. A part
  // that continues gets none, and a city without documents gets this line alone.
  if (fim == linhas.size()) rlmChave1->Lines.push_back(" ");
}

void TfrlDAMDFeRLRetrato::rlbItensAfterPrint(TRLBand&) {
  // The footer with observations and messages stays visible while the list is on page 1. Once an
  // item has been printed on a later page it is switched off, leaving that height to the
  // documents.
  rlb_6_Observacao->Visible = PageNumber() == 1;
  rlmChave1->Lines.clear();
}

void TfrlDAMDFeRLRetrato::rlb_6_ObservacaoBeforePrint(TRLBand&, bool&) {
  const TMDFe& m = *fpMDFe;
  const TVozuMDFeDAMDFeRL& R = *fpDAMDFe;
  // Looks for the escaped form of the tag, in upper or lower case, and turns it into a line break.
  std::string obs = rtl::StringReplace(m.infAdic.infCpl, "&lt;BR&gt;", "\n", rtl::rfReplaceAll | rtl::rfIgnoreCase);
  const std::string marca = R.CaractereQuebraDeLinha();
  // The marker comes from the component, "|" without one, so "a|b" prints on two lines. The test
  // skips the replacement when there is no marker to look for.
  if (!marca.empty()) obs = rtl::StringReplace(obs, marca, "\n", rtl::rfReplaceAll);
  rlmObservacao->SetText(obs);

  rllMsg1->Caption.clear();
  rllMsg2->Caption.clear();
  rllMsg1->Visible = false;
  rllMsg2->Visible = false;
  const int cStat = m.procMDFe.cStat;
  // A status above zero means the authority has answered; with zero the document is marked as not
  // sent, and the remaining checks are skipped.
  if (cStat > 0) {
    if (m.ide.tpAmb == TVozuTipoAmbiente::taHomologacao) rllMsg1->Caption = "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";
    // The tests run in order and a later match overwrites an earlier one. With status 100 and both
    // flags set, "ENCERRADO" replaces "CANCELADO"; status 110 prints "DENEGADO" even if Cancelada
    // is set.
    if (cStat == 101 || R.Cancelada) rllMsg2->Caption = "MDF-e CANCELADO";
    if (cStat == 100 && R.Encerrado) rllMsg2->Caption = "MDF-e ENCERRADO";
    if (cStat == 110) rllMsg2->Caption = "MDF-e DENEGADO";
    // For other status codes the authority's own reason is printed, replacing a text set by the
    // Cancelada flag.
    if (cStat != 100 && cStat != 101 && cStat != 110) rllMsg2->Caption = m.procMDFe.xMotivo;
  } else {
    rllMsg1->Caption = "MDF-E NÃO ENVIADO PARA SEFAZ";
  }
  // Visibility follows the text, so an empty message leaves no control over the observations.
  rllMsg1->Visible = !rllMsg1->Caption.empty();
  rllMsg2->Visible = !rllMsg2->Caption.empty();

  // Taken from the clock when the band is filled, so it tells the moment of printing and not the
  // emission time; the user name is appended if there is one.
  rllDataHoraImpressao->Caption = "DATA / HORA DA IMPRESSÃO: " + foundation::FormatDateTimeBr(rtl::Now(), "dd/mm/yyyy hh:nn:ss");
  if (!R.Usuario().empty()) rllDataHoraImpressao->Caption += " - " + R.Usuario();
  rllSistema->Caption = R.Sistema();
}

}  // namespace vero::documents::forms
