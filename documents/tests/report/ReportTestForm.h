/*
 * Builds a complete report in its constructor: six bands, their controls, the fonts and the column
 * names of the data set. The form starts without records; a test appends them to dsItens and then
 * calls Prepare, so each test chooses how many pages it gets. The members point at the controls
 * the report created, which lets a test move or resize one between construction and Prepare. Two
 * texts are not fixed at design time but written by handlers while the report prints.
 */
#pragma once
// A small form the way the document forms are written: one class, its bands
// and controls as members under their designed names, each handler a
// member function.

#include <string>

#include "documents/report/RLReport.h"

namespace vero::documents::report::testing {

class TfrlTeste : public TRLReport {
 public:
  TfrlTeste() {
    Title = "Relatório de teste";
    Font = {"Arial", 10};
    dsItens.Fields = {"codigo", "descricao", "valor"};

    rlbCabecalho = &AddBand("rlbCabecalho", TRLBandType::btHeader, 30);
    rllEmpresa = &AddText<TRLLabel>(*rlbCabecalho, "rllEmpresa", 0, 4, 400, 20);
    rllEmpresa->Caption = "EMPRESA DE TESTE";
    rllEmpresa->Font.Bold = true;
    // 500 + 218 = 718 pixels, the width between 10 mm margins on A4 portrait (190 mm at 96 dpi),
    // so right-justified text ends at the right margin.
    rlsFolha = &AddText<TRLSystemInfo>(*rlbCabecalho, "rlsFolha", 500, 4, 218, 20);
    rlsFolha->Info = TRLInfoType::itFullPageNumber;
    // The page number goes after this prefix: on the first of three pages the text is "FOLHA 1/3".
    rlsFolha->Text = "FOLHA ";
    rlsFolha->Alignment = TRLAlignment::taRightJustify;
    rldLinha = &rlbCabecalho->Add<TRLDraw>("rldLinha", 0, 26, 718, 2);
    rldLinha->DrawKind = TRLDrawKind::dkLine;

    rlbTitulo = &AddBand("rlbTitulo", TRLBandType::btTitle, 40);
    rllTitulo = &AddText<TRLLabel>(*rlbTitulo, "rllTitulo", 0, 8, 718, 24);
    rllTitulo->Alignment = TRLAlignment::taCenter;
    rllTitulo->Font.Size = 14;
    rlbTitulo->BeforePrint = Handler(&TfrlTeste::rlbTituloBeforePrint);

    rlbColunas = &AddBand("rlbColunas", TRLBandType::btColumnHeader, 20);
    rllColCodigo = &AddText<TRLLabel>(*rlbColunas, "rllColCodigo", 0, 2, 100, 16);
    rllColCodigo->Caption = "CÓDIGO";
    rllColDescricao = &AddText<TRLLabel>(*rlbColunas, "rllColDescricao", 110, 2, 400, 16);
    rllColDescricao->Caption = "DESCRIÇÃO";
    rllColValor = &AddText<TRLLabel>(*rlbColunas, "rllColValor", 600, 2, 118, 16);
    rllColValor->Caption = "VALOR";
    rllColValor->Alignment = TRLAlignment::taRightJustify;

    rlbItem = &AddBand("rlbItem", TRLBandType::btDetail, 20);
    rldbCodigo = &AddText<TRLDBText>(*rlbItem, "rldbCodigo", 0, 2, 100, 16);
    rldbCodigo->DataSource = &dsItens;
    rldbCodigo->DataField = "codigo";
    rldbDescricao = &AddText<TRLDBText>(*rlbItem, "rldbDescricao", 110, 2, 400, 16);
    rldbDescricao->DataSource = &dsItens;
    rldbDescricao->DataField = "descricao";
    rldbValor = &AddText<TRLDBText>(*rlbItem, "rldbValor", 600, 2, 118, 16);
    rldbValor->DataSource = &dsItens;
    rldbValor->DataField = "valor";
    rldbValor->Alignment = TRLAlignment::taRightJustify;
    // The controls' DataSource says where they read; the report's own makes the detail band print
    // once per record.
    DataSource = &dsItens;

    rlbResumo = &AddBand("rlbResumo", TRLBandType::btSummary, 30);
    rllTotal = &AddText<TRLLabel>(*rlbResumo, "rllTotal", 400, 6, 318, 18);
    rllTotal->Alignment = TRLAlignment::taRightJustify;
    rllTotal->BeforeText = Handler(&TfrlTeste::rllTotalBeforeText);

    rlbRodape = &AddBand("rlbRodape", TRLBandType::btFooter, 24);
    rllRodape = &AddText<TRLLabel>(*rlbRodape, "rllRodape", 0, 4, 718, 16);
    rllRodape->Caption = "RODAPÉ DA PÁGINA";
  }

  // The band controls hold its address, so pass the form by reference. Rows are appended in the
  // order codigo, descricao, valor.
  TRLDataSet dsItens;
  TRLBand* rlbCabecalho;
  TRLLabel* rllEmpresa;
  TRLSystemInfo* rlsFolha;
  TRLDraw* rldLinha;
  TRLBand* rlbTitulo;
  TRLLabel* rllTitulo;
  TRLBand* rlbColunas;
  TRLLabel *rllColCodigo, *rllColDescricao, *rllColValor;
  TRLBand* rlbItem;
  TRLDBText *rldbCodigo, *rldbDescricao, *rldbValor;
  TRLBand* rlbResumo;
  TRLLabel* rllTotal;
  TRLBand* rlbRodape;
  TRLLabel* rllRodape;

  // Read when the title band prints, so a change made before Prepare still counts.
  std::string TituloDoRelatorio = "LISTA DE ITENS";
  int TitulosImpressos = 0;

 private:
  void rlbTituloBeforePrint(TRLBand&, bool&) {
    rllTitulo->Caption = TituloDoRelatorio;
    ++TitulosImpressos;
  }
  // Replaces the label's empty caption with the count of the whole data set, not the current
  // record: 100 rows give "ITENS: 100".
  void rllTotalBeforeText(TRLCustomText&, std::string& AText, bool&) {
    AText = "ITENS: " + std::to_string(dsItens.RecordCount());
  }
};

}  // namespace vero::documents::report::testing
