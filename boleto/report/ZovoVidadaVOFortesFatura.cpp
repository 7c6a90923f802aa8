// The detailed invoice (header, detail text, payer's receipt and ficha, and
// a back page for mailing) and the service invoice (company top with the
// detail text, the ficha at the foot of the page).

#include <algorithm>

#include "boleto/core/VidoZizave.h"
#include "boleto/report/ZovoVidadaVOFortes.h"
#include "boleto/report/ZovoVidadaVOFortesDesenho.h"
#include "boleto/report/ZovoVidadaVOFortesFr.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto {

using namespace vero::documents::report;
using desenho::TDesenho;

namespace {

// The names of one ficha's controls; null where that ficha has none.
struct TNomesFicha {
  // Both tables below fill these fields by position, so a field added or moved here must change in
  // both at the same place; as all have one type, a slip compiles and puts texts in the wrong
  // boxes. LegendaCodigo and Autenticacao are printed captions, and CIP is only the ending that
  // Ficha() adds to rlCIP, lblCIP and txtCIP. Ficha() tests just EndCedente, CIP and Avalista for
  // null; the other names go straight to the drawing calls and have to be present.
  const char *Banco, *Numero, *Linha, *Local, *Vencimento, *Cedente, *EndCedente, *Codigo, *LegendaCodigo, *DataDoc,
      *NumDoc, *EspecieDoc, *Aceite, *DataProc, *Nosso, *UsoBanco, *CIP, *Carteira, *Especie, *Quantidade, *Valor,
      *ValorDoc, *Instrucoes, *QR, *Sacado, *EndSacado, *CidadeSacado, *CPF, *Avalista, *CodBaixa, *Desconto, *Mora,
      *Outros, *Cobrado, *Referencia, *Barras, *Autenticacao;
};

// The "3" makes rlCIP3, lblCIP3 and txtCIP3, which ValidarCIP() shows or hides by the bank's type.
// The names must match those in RLBand8BeforePrint() letter for letter, txtCidadeSacadodet with
// its small d included, since Definir() finds a control by its name alone.
constexpr TNomesFicha kFichaDetal = {
    "imgBancoDet", "txtNumeroBancoDet", "txtLinhaDigitavelDet", "txtLocalPagamentoDet", "txtDataVencimentoDet",
    "txtNomeCedenteDet", "txtEndCedenteDet", "txtCodigoCedenteDet", "Agência / Código Cedente", "txtDataDocumentoDet",
    "txtNumeroDocumentoDet", "txtEspecieDocDet", "txtAceiteDet", "txtDataProcessamentoDet", "txtNossoNumeroDet",
    "txtUsoBancoDet", "3", "txtCarteiraDet", "txtEspecieDet", "txtQuantidadeDet", "txtValorMoedaDet",
    "txtValorDocumentoDet", "txtInstrucoesDet", "imgQrCodePixFaturaDetail", "txtNomeSacadoDet", "txtEnderecoSacadoDet",
    "txtCidadeSacadodet", "txtCpfCnpjSacadoDet", "txtSacadorAvalistaDet", "txtCodigoBaixaDet", "txtDescontoDet",
    "txtMoraMultaDet", "txtOutrosAcrescimosDet", "txtValorCobradoDet", "txtReferenciaDet", "imgCodigoBarraDet",
    "Autenticação Mecânica - Ficha de Compensação",
};

// Null stands for the three parts this ficha leaves out: the beneficiary's address, the CIP
// controls and the final beneficiary. A name must be put here before a handler may write to it,
// because Controle() throws for a name it does not know.
constexpr TNomesFicha kFichaServicos = {
    "imgBancoServicos", "txtNumeroBancoServicos", "txtLinhaDigitavelServicos", "txtLocalPagamentoServicos",
    "txtDataVencimentoServicos", "txtNomeCedenteServicos", nullptr, "txtCodigoCedenteServicos",
    "Agência / Código Cedente", "txtDataDocumentoServicos", "txtNumeroDocumentoServicos", "txtEspecieDocServicos",
    "txtAceiteServicos", "txtDataProcessamentoServicos", "txtNossoNumeroServicos", "txtUsoBancoServicos", nullptr,
    "txtCarteiraServicos", "txtEspecieServicos", "txtQuantidadeServicos", "txtValorServicos",
    "txtValorDocumentoServicos", "txtInstrucoesServicos", "imgQrCodePixServicos", "txtNomeSacadoServicos",
    "txtEnderecoSacadoServicos", "txtCidadeSacadoServicos", "txtCPFCNPJSacadoServicos", nullptr,
    "txtCodigoBaixaServicos", "txtValorDescontoServicos", "txtValorMoraMultaServicos", "txtOutrosAcrescimosServicos",
    "txtValorCobradoServicos", "txtReferenciaServicos", "imgCodigoBarraServicos", "Autenticação - Ficha de Compensação",
};

// The ficha of both invoices, 384 pixels high.
void Ficha(TDesenho& d, const TNomesFicha& n) {
  // The right column starts at 574 and is 172 wide, so its edge falls on 746, the full width of
  // the payer's frame. The rows follow from the heights: 40 + 28 gives 68, 68 + 36 gives 104, then
  // 128 and 152 after two rows of 24. Changing one height means moving every row under it, and the
  // bars, from 328 to 380, have to stay inside the band.
  const double direita = 574, largura = 172;
  d.Imagem(n.Banco, 0, 0, 179, 38);
  d.Texto(n.Numero, 182, 2, 80, 30, true, TRLAlignment::taCenter);
  d.Texto(n.Linha, 266, 14, 480, 15, true, TRLAlignment::taRightJustify);
  d.Quadro(0, 40, direita, 28);
  d.Legenda(2, 41, 200, "Local de Pagamento");
  d.Memo(n.Local, 2, 51, direita - 4, 16, 9);
  d.Campo(n.Vencimento, "Vencimento", direita, 40, largura, 28, 10, true, TRLAlignment::taRightJustify);
  d.Quadro(0, 68, direita, 36);
  d.Legenda(2, 69, 200, "Beneficiário");
  d.Texto(n.Cedente, 2, 78, direita - 4, 9);
  if (n.EndCedente != nullptr) d.Texto(n.EndCedente, 2, 90, direita - 4, 8);
  d.Campo(n.Codigo, n.LegendaCodigo, direita, 68, largura, 36, 9, false, TRLAlignment::taRightJustify);
  d.Campo(n.DataDoc, "Data do Documento", 0, 104, 110, 24);
  d.Campo(n.NumDoc, "Número do Documento", 110, 104, 130, 24);
  d.Campo(n.EspecieDoc, "Espécie Doc.", 240, 104, 80, 24);
  d.Campo(n.Aceite, "Aceite", 320, 104, 60, 24);
  d.Campo(n.DataProc, "Data do Processamento", 380, 104, 194, 24);
  d.Campo(n.Nosso, "Nosso Número", direita, 104, largura, 24, 9, false, TRLAlignment::taRightJustify);
  d.Campo(n.UsoBanco, "Uso do Banco", 0, 128, 90, 24);
  // The named frame, caption and value let ValidarCIP() hide the whole cell. Without an ending the
  // frame is still drawn, but unnamed, so that the row has no hole between 90 and 140, where
  // Carteira begins.
  if (n.CIP != nullptr) {
    d.Quadro(90, 128, 50, 24, std::string("rlCIP") + n.CIP);
    d.Texto(std::string("lblCIP") + n.CIP, 92, 129, 46, 8).Caption = "CIP";
    d.Texto(std::string("txtCIP") + n.CIP, 92, 139, 46, 9);
  } else {
    d.Quadro(90, 128, 50, 24);
  }
  d.Campo(n.Carteira, "Carteira", 140, 128, 80, 24);
  d.Campo(n.Especie, "Espécie", 220, 128, 80, 24);
  d.Campo(n.Quantidade, "Quantidade", 300, 128, 140, 24);
  d.Campo(n.Valor, "Valor", 440, 128, 134, 24);
  d.Campo(n.ValorDoc, "( = ) Valor do Documento", direita, 128, largura, 24, 10, true, TRLAlignment::taRightJustify);
  d.Quadro(0, 152, direita, 112);
  d.Legenda(2, 153, 400, "Instruções - Texto de responsabilidade do beneficiario.");
  d.Memo(n.Instrucoes, 2, 165, 470, 98, 9);
  d.QR(n.QR, 486, 170, 80, 80);
  const char* direitas[] = {"( - ) Desconto / Abatimento", "( + ) Mora / Multa", "( + ) Outros Acrescimos",
                            "( = ) Valor Cobrado"};
  const char* valores[] = {n.Desconto, n.Mora, n.Outros, n.Cobrado};
  // Four fields of 28 start at 152, 180, 208 and 236 and end at 264, exactly the foot of the
  // instruction frame (152 + 112) and the top of the payer's. The two arrays run in step, so a
  // caption and its control name must keep the same position in both.
  for (int i = 0; i < 4; ++i)
    d.Campo(valores[i], direitas[i], direita, 152 + 28 * i, largura, 28, 9, false, TRLAlignment::taRightJustify);
  d.Quadro(0, 264, direita + largura, 62);
  d.Legenda(2, 266, 46, "Pagador");
  d.Texto(n.Sacado, 50, 265, 520, 9, true);
  d.Texto(n.EndSacado, 50, 278, 520, 8);
  d.Texto(n.CidadeSacado, 50, 290, 520, 8);
  d.Legenda(direita + 2, 266, 100, "CPF / CNPJ");
  d.Texto(n.CPF, direita + 2, 276, largura - 4, 9);
  d.Legenda(direita + 2, 292, 100, "Código de Baixa");
  d.Texto(n.CodBaixa, direita + 2, 302, largura - 4, 9);
  if (n.Avalista != nullptr) {
    d.Legenda(2, 310, 90, "Beneficiário Final:");
    d.Texto(n.Avalista, 92, 309, 480, 8);
  }
  d.Texto(n.Referencia, 2, 326, 100, 8).Visible = false;
  // The 414 is only a starting width: ConfigurarBarras() sets the width again each time the band
  // is about to print.
  d.Barras(n.Barras, 5, 328, 414, 52);
  d.Legenda(440, 328, 306, n.Autenticacao, 8, false, TRLAlignment::taRightJustify);
}

// CriarLayoutFaturaDetal() walks this table with a fixed count of nine, so a reason added or
// removed here needs that count changed too. The last box ends at 254 (100 + 18 * 8 + 10), just
// above the caption at 266.
constexpr const char* kCorreios[] = {"Mudou-se",      "Endereço insuficiente", "Não existe o nº indicado",
                                     "Desconhecido",  "Recusado",              "Não procurado",
                                     "Ausente",       "Falecido",              "Inf. escrita pelo porteiro / síndico"};

}  // namespace

// ---- LayoutFaturaDetal ----

void TZovoVidadaVOFortesFr::CriarLayoutFaturaDetal() {
  // Runs once, from the constructor, and only places controls; the texts come later from the
  // handlers set at the end. The heights 129, 364, 203 and 388 are repeated in
  // RLBandDetalhamentoBeforePrint(), which works out the free space from them, so both places must
  // change together. Control names have to be unique across all the layouts of the form, because
  // its index keeps the first control of a name and ignores later ones.
  TRLReport& r = LayoutFaturaDetal;
  r.PageSetup.PaperSize = TRLPaperSize::fpA4;

  TRLBand& topo = r.AddBand("RLBandReciboPagDetal", TRLBandType::btDetail, 129);
  {
    TDesenho d(topo);
    d.Imagem("imgBancoTopDet", 0, 0, 179, 42);
    d.Texto("txtNomeCedenteTopDet", 190, 2, 556, 13, true);
    d.Texto("txtEnderecoCedenteTopDet", 190, 20, 556, 9);
    d.Texto("txtCidadeCedenteTopDet", 190, 33, 556, 9);
    d.Campo("txtDataDocumentoTopDet", "Data do Documento", 0, 50, 150, 30);
    d.Campo("txtCompetenciaTopDet", "Competência", 150, 50, 150, 30);
    d.Campo("txtValorDocumentoTopDet", "Valor do Documento", 300, 50, 150, 30, 10, true);
    d.Campo("txtDataVencimentoTopDet", "Vencimento", 450, 50, 150, 30, 10, true);
    d.Campo("txtNumeroDocumentoTopDet", "Número do Documento", 600, 50, 146, 30, 10, true);
    d.Quadro(0, 80, 600, 46);
    d.Legenda(2, 81, 46, "Pagador");
    d.Texto("txtNomeSacadoTopDet", 50, 81, 546, 9, true);
    d.Texto("txtEnderecoSacadoTopDet", 50, 95, 546, 8);
    d.Texto("txtCidadeSacadoTopDet", 50, 108, 546, 8);
    d.Campo("txtCodigoBaixaTopDet", "Código de Baixa", 600, 80, 146, 46);
  }
  TRLBand& detalhe = r.AddBand("RLBandDetalhamento", TRLBandType::btDetail, 364);
  {
    TDesenho d(detalhe);
    d.Legenda(0, 4, 300, "Detalhamento do Boleto:", 9, true);
    d.Memo("txtDetalhamento", 0, 17, 724, 345, 9).WordWrap = true;
  }
  // Discount, fine and amount charged have their fields here, but RLBand6BeforePrint() writes no
  // text to them, so they keep what the layout gave them.
  TRLBand& recibo = r.AddBand("RLBand6", TRLBandType::btDetail, 203);
  {
    TDesenho d(recibo);
    d.Corte(0, 3, 746);
    d.Imagem("imgBancoRecPagDet", 0, 8, 150, 34);
    d.Texto("txtNumeroBancoRecPagDet", 152, 12, 80, 24, true, TRLAlignment::taCenter);
    d.Legenda(236, 18, 510, "Recibo do Pagador", 14, true, TRLAlignment::taRightJustify);
    d.Quadro(0, 44, 574, 24);
    d.Legenda(2, 45, 200, "Local de Pagamento");
    d.Memo("txtLocalPagamentoRecPagDet", 2, 54, 570, 13, 8);
    d.Campo("txtDataVencimentoRecPagDet", "Vencimento", 574, 44, 172, 24, 9, true, TRLAlignment::taRightJustify);
    d.Quadro(0, 68, 574, 32);
    d.Legenda(2, 69, 200, "Beneficiário");
    d.Texto("txtNomeCedenteRecPagDet", 2, 77, 570, 9);
    d.Texto("txtEndCedenteRecPagDet", 2, 88, 570, 9);
    d.Campo("txtCodigoCedenteRecPagDet", "Agencia / Codigo Beneficiário", 574, 68, 172, 32, 9, false,
            TRLAlignment::taRightJustify);
    d.Campo("txtDataDocRecPagDet", "Data do Documento", 0, 100, 110, 24);
    d.Campo("txtNumeroDocRecPagDet", "Número do Documento", 110, 100, 130, 24);
    d.Campo("txtEspecieDocRecPagDet", "Espécie Doc.", 240, 100, 80, 24);
    d.Campo("txtCarteiraRecPagDet", "Carteira", 320, 100, 80, 24);
    d.Campo("txtNossoNumeroRecPagDet", "Nosso Número", 400, 100, 174, 24);
    d.Campo("txtValorDocumentoRecPagDet", "Valor do Documento", 574, 100, 172, 24, 9, true,
            TRLAlignment::taRightJustify);
    d.Campo("txtDescontoRecPagDet", "( - ) Desconto / Abatimento", 0, 124, 190, 24);
    d.Campo("txtMoraMultaRecPagDet", "( + ) Mora / Multa / Juros", 190, 124, 190, 24);
    d.Campo("txtValorCobradoRecPagDet", "( = ) Valor Cobrado", 380, 124, 194, 24);
    d.Quadro(0, 148, 746, 32);
    d.Legenda(2, 149, 46, "Pagador");
    d.Texto("txtNomePagadorRecPagDet", 50, 149, 690, 9, true);
    d.Texto("txtEndPagadorRecPagDet", 50, 163, 690, 8);
    d.Legenda(574, 182, 172, "Autenticação Mecânica");
    d.Texto("txtSwHouseFaturaDetail", 0, 182, 560, 7);
    d.Corte(0, 199, 746);
  }
  TRLBand& ficha = r.AddBand("RLBand8", TRLBandType::btDetail, 388);
  {
    TDesenho d(ficha);
    Ficha(d, kFichaDetal);
    // Though it stands on the ficha, this label is filled by RLBand6BeforePrint(), the receipt's
    // handler. The receipt must therefore come before the ficha, or the label would show the
    // previous title's carteira.
    d.Texto("txtCarteiraRecPagDet2", 440, 342, 306, 7, false, TRLAlignment::taRightJustify);
  }
  ficha.AlignToBottom = true;
  // The back page gets no handler of its own. RLBandReciboPagDetalBeforePrint() decides at the
  // header whether it is visible and fills it through Verso(), before this band's turn comes.
  TRLBand& verso = r.AddBand("rlVerso", TRLBandType::btDetail, 1049);
  {
    TDesenho d(verso);
    d.Imagem("imgVersoBancoTopDet", 0, 78, 161, 42);
    d.Texto("txtEmpNome", 170, 86, 300, 16, true);
    d.Quadro(0, 130, 470, 120);
    d.Legenda(4, 132, 200, "Remetente", 9, true);
    d.Texto("txtRemententeNome", 4, 150, 460, 10);
    d.Texto("txtRemetenteEndereco", 4, 168, 460, 10);
    d.Texto("txtRemetenteBairro", 4, 186, 460, 10);
    d.Texto("txtRemetenteCidade", 4, 204, 460, 10);
    d.Texto("txtRemetenteCep", 4, 222, 460, 10);
    d.Quadro(490, 78, 256, 260);
    d.Legenda(494, 80, 248, "Para uso dos Correios", 9, true, TRLAlignment::taCenter);
    for (int i = 0; i < 9; ++i) {
      d.Quadro(496, 100 + 18 * i, 10, 10);
      d.Legenda(512, 99 + 18 * i, 230, kCorreios[i], 8);
    }
    d.Legenda(496, 266, 246, "Reintegrado ao Serviço Postal em:", 8);
    d.Legenda(496, 282, 246, "/     /", 9, true, TRLAlignment::taCenter);
    d.LinhaH(510, 316, 216);
    d.Legenda(496, 320, 246, "Responsável / Visto", 8, false, TRLAlignment::taCenter);
    d.Corte(0, 360, 746);
    d.Imagem("imgVersoBancoTopDet2", 0, 382, 161, 42);
    d.Texto("txtEmpNome2", 170, 390, 300, 16, true);
    d.Quadro(160, 460, 586, 130);
    d.Texto("txtDestinatarioNome", 170, 470, 570, 11, true);
    d.Texto("txtDestinatarioEndereco", 170, 490, 570, 10);
    d.Texto("txtDestinatarioBairro", 170, 510, 570, 10);
    d.Texto("txtDestinatarioCidade", 170, 530, 570, 10);
    d.Texto("txtDestinatarioCEP", 170, 550, 570, 10, true);
  }
  // The handlers hold only the form and ask for TituloAtual() when they run, so a layout built
  // once serves one title after another. The band itself is passed on only where its height is to
  // change.
  topo.BeforePrint = [this](TRLBand&, bool&) { RLBandReciboPagDetalBeforePrint(); };
  detalhe.BeforePrint = [this](TRLBand& b, bool&) { RLBandDetalhamentoBeforePrint(b); };
  recibo.BeforePrint = [this](TRLBand&, bool&) { RLBand6BeforePrint(); };
  ficha.BeforePrint = [this](TRLBand&, bool&) { RLBand8BeforePrint(); };
  Iterar(r, {"txtSwHouseFaturaDetail"});
}

// Fills the header and, as the first band of a title, also settles the back page. The due date and
// the amount come from the unguarded Vencimento() and Valor(), so they are printed even when zero,
// whereas the receipt and the ficha use the guarded forms that leave them blank. An amount of
// 1234.5 appears as R$ 1.234,50.
void TZovoVidadaVOFortesFr::RLBandReciboPagDetalBeforePrint() {
  TVozuTitulo* t = TituloAtual();
  const TVozuCedente* c = fImpressora->VidoZizave()->Cedente();
  const TVozuSacado* s = t->Sacado();
  LogoEmpresa(Como<TRLImage>("imgBancoTopDet"));
  Definir({{"txtNomeCedenteTopDet", LinhaCedente()},
           {"txtEnderecoCedenteTopDet", c->Logradouro + " " + c->NumeroRes + c->Complemento},
           {"txtCidadeCedenteTopDet", "CEP: " + c->CEP + ", " + c->Bairro + ", " + c->Cidade + " - " + c->UF},
           {"txtDataDocumentoTopDet", Data(t->DataDocumento)},
           {"txtCompetenciaTopDet", t->Competencia},
           {"txtValorDocumentoTopDet", Valor("R$ ###,###,##0.00")},
           {"txtDataVencimentoTopDet", Vencimento()},
           {"txtNumeroDocumentoTopDet", t->NumeroDocumento},
           {"txtCodigoBaixaTopDet", NossoNumero()},
           {"txtNomeSacadoTopDet", s->NomeSacado},
           {"txtEnderecoSacadoTopDet", s->Logradouro + " " + s->Numero + s->Complemento},
           {"txtCidadeSacadoTopDet", "CEP: " + s->CEP + ", " + s->Bairro + ", " + s->Cidade + " - " + s->UF}});
  // Visible is written for both cases because the band is reused: after a title with a back page,
  // one without would otherwise print it again with the earlier addresses. Verso() can be skipped
  // for a hidden band, since its old texts are not seen.
  for (const auto& b : LayoutFaturaDetal.Bands())
    if (b->Name == "rlVerso") b->Visible = t->Verso;
  if (t->Verso) Verso();
}

// The receipt and the ficha stand at the foot of the page: the detail area
// takes what the page leaves between them and the header.
void TZovoVidadaVOFortesFr::RLBandDetalhamentoBeforePrint(TRLBand& banda) {
  // Header 129, receipt 203 and ficha 388 take 720 pixels. On A4 without top and bottom margins,
  // 297 mm are about 1122 pixels at 96 an inch, so the detail area grows to about 402; with 10 mm
  // at both ends only some 327 would be left, and the designed 364 is kept. The margins read here
  // are those AplicarMargens() copied from the printer when the report started.
  const TRLReport& r = LayoutFaturaDetal;
  const double pagina = MmToPx(r.PageSetup.PaperHeight() - r.Margins.Top - r.Margins.Bottom);
  banda.Height = std::max(364.0, pagina - 129 - 203 - 388);
  // The memo stays 19 shorter than its band, as in the layout (364 and 345), so that its foot
  // keeps clear of the receipt.
  Controle("txtDetalhamento").Height = banda.Height - 19;
  DefinirLinhas("txtDetalhamento", TituloAtual()->Detalhamento);
}

void TZovoVidadaVOFortesFr::RLBand6BeforePrint() {
  TVozuTitulo* t = TituloAtual();
  const TVozuSacado* s = t->Sacado();
  LogoBanco(Como<TRLImage>("imgBancoRecPagDet"));
  // Kept in a variable because its length also chooses the font below: up to 73 stays at size 9,
  // from 74 on it drops to 8 to narrow the line in its 570 pixels. One of the sizes is set each
  // time, otherwise a long address would leave the small font to the titles after it.
  const std::string endereco = EnderecoCedenteCEP();
  Definir({{"txtNumeroBancoRecPagDet", CodigoBanco()},
           {"txtLocalPagamentoRecPagDet", t->LocalPagamento},
           {"txtDataVencimentoRecPagDet", VencimentoGuardado()},
           {"txtNomeCedenteRecPagDet", LinhaCedente()},
           {"txtEndCedenteRecPagDet", endereco},
           {"txtCodigoCedenteRecPagDet", CodigoBeneficiario()},
           {"txtDataDocRecPagDet", Data(t->DataDocumento)},
           {"txtNumeroDocRecPagDet", t->NumeroDocumento},
           {"txtEspecieDocRecPagDet", t->EspecieDoc},
           {"txtNossoNumeroRecPagDet", NossoNumero()},
           {"txtCarteiraRecPagDet", t->Carteira()},
           {"txtCarteiraRecPagDet2", t->Carteira()},
           {"txtValorDocumentoRecPagDet", ValorGuardado("###,###,##0.00")},
           {"txtNomePagadorRecPagDet", s->NomeSacado + "  " + (s->Pessoa == TVozuPessoa::pJuridica ? "CNPJ: " : "CPF: ") +
                                           CPFCNPJPagador()},
           {"txtEndPagadorRecPagDet", s->Logradouro + " " + s->Numero + s->Complemento + "  CEP: " + s->CEP + ", " +
                                          s->Bairro + ", " + s->Cidade + " " + s->UF}});
  // Points, as the form's font sizes are.
  Como<TRLLabel>("txtEndCedenteRecPagDet").Font.Size =
      vero::foundation::LengthNativeString(endereco) > 73 ? 8 : 9;
}

// Fills the controls that Ficha() made from kFichaDetal. txtCIP3 gets its text for any bank, and
// ValidarCIP() decides whether it is seen. Quantity, unit value, discount, fine, other charges and
// amount charged are not written, so they keep what the layout gave them.
void TZovoVidadaVOFortesFr::RLBand8BeforePrint() {
  TVozuTitulo* t = TituloAtual();
  const TVozuCedente* c = fImpressora->VidoZizave()->Cedente();
  const TVozuSacado* s = t->Sacado();
  LogoBanco(Como<TRLImage>("imgBancoDet"));
  Definir({{"txtNumeroBancoDet", CodigoBanco()},
           {"txtLinhaDigitavelDet", LinhaDigitavel()},
           {"txtLocalPagamentoDet", t->LocalPagamento},
           {"txtDataVencimentoDet", VencimentoGuardado()},
           {"txtNomeCedenteDet", LinhaCedente()},
           {"txtEndCedenteDet", c->Logradouro + " " + c->NumeroRes + " " + c->Complemento + " " + "CEP: " + c->CEP +
                                    ", " + c->Bairro + ", " + c->Cidade + " " + c->UF},
           {"txtCodigoCedenteDet", CodigoBeneficiario()},
           {"txtDataDocumentoDet", Data(t->DataDocumento)},
           {"txtNumeroDocumentoDet", t->NumeroDocumento},
           {"txtEspecieDocDet", t->EspecieDoc},
           {"txtAceiteDet", AceiteImpresso()},
           {"txtDataProcessamentoDet", DataProcessamento()},
           {"txtNossoNumeroDet", NossoNumero()},
           {"txtUsoBancoDet", t->UsoBanco},
           {"txtCIP3", fImpressora->VidoZizave()->Banco()->CIP},
           {"txtCarteiraDet", t->Carteira()},
           {"txtEspecieDet", EspecieMoeda()},
           {"txtValorDocumentoDet", ValorGuardado("###,###,##0.00")},
           {"txtNomeSacadoDet", s->NomeSacado},
           {"txtEnderecoSacadoDet", s->Logradouro + " " + s->Numero + s->Complemento},
           {"txtCidadeSacadodet", "CEP: " + s->CEP + ", " + s->Bairro + ", " + s->Cidade + " " + s->UF},
           {"txtCpfCnpjSacadoDet", CPFCNPJPagador()},
           {"txtSacadorAvalistaDet", s->NomeAvalista()}});
  // Instrucoes() rebuilds the form's one shared list for this title, and the next call overwrites
  // it, so the lines are passed on at once.
  DefinirLinhas("txtInstrucoesDet", Instrucoes());
  QRCodePIX(Como<TRLQRCode>("imgQrCodePixFaturaDetail"));
  ConfigurarBarras(Como<TRLBarcode>("imgCodigoBarraDet"));
}

// Called from the header's handler, and only for a title whose Verso flag is set. The sender's
// block is taken from the Cedente and the addressee's from the Sacado; the two logo images load
// the same company file.
void TZovoVidadaVOFortesFr::Verso() {
  TVozuTitulo* t = TituloAtual();
  const TVozuCedente* c = fImpressora->VidoZizave()->Cedente();
  const TVozuSacado* s = t->Sacado();
  LogoEmpresa(Como<TRLImage>("imgVersoBancoTopDet"));
  LogoEmpresa(Como<TRLImage>("imgVersoBancoTopDet2"));
  // The layout spells txtRemententeNome the same way; changing it here alone would make Controle()
  // throw as soon as a back page is printed.
  Definir({{"txtEmpNome", c->FantasiaCedente},
           {"txtEmpNome2", c->FantasiaCedente},
           {"txtDestinatarioNome", s->NomeSacado},
           {"txtDestinatarioEndereco", s->Logradouro + "  " + s->Numero + "  " + s->Complemento},
           {"txtDestinatarioBairro", s->Bairro},
           {"txtDestinatarioCidade", s->Cidade + " " + s->UF},
           {"txtDestinatarioCEP", s->CEP},
           {"txtRemententeNome", c->FantasiaCedente + "  " + c->Telefone},
           {"txtRemetenteEndereco", c->Logradouro + " " + c->NumeroRes + " " + c->Complemento},
           {"txtRemetenteBairro", c->Bairro},
           {"txtRemetenteCidade", c->Cidade + " " + c->UF},
           {"txtRemetenteCep", c->CEP}});
}

// ---- LayoutServicos ----

void TZovoVidadaVOFortesFr::CriarLayoutServicos() {
  // The top band of 703 and the ficha of 384 make 1087 pixels. A4 is about 1122 at 96 an inch, so
  // some 35 pixels, a little over 9 mm, remain for the top and bottom margins together. Unlike in
  // the detailed invoice, no height is worked out at printing time, so a taller band or larger
  // margins have to be paid for elsewhere on the page.
  TRLReport& r = LayoutServicos;
  r.PageSetup.PaperSize = TRLPaperSize::fpA4;
  TRLBand& topo = r.AddBand("RLBandServicosTopo", TRLBandType::btDetail, 703);
  {
    TDesenho d(topo);
    // The left column is 523 wide, a gap of 10 follows, and the right one runs from 533 for 213
    // pixels, ending on 746 like the ficha below.
    const double dir = 533, larg = 213, esq = 523;
    d.Imagem("imgBancoTopServicos", 0, 0, 150, 38);
    d.Texto("txtNumeroBancoTopServicos", 152, 6, 80, 24, true, TRLAlignment::taCenter);
    d.Legenda(236, 12, 280, "Recibo do Pagador", 16, true);
    d.Legenda(dir, 50, larg, "Logo da Empresa", 8, false, TRLAlignment::taCenter);
    d.Imagem("imgLogoEmpresaServicos", dir, 0, larg, 114);
    d.Quadro(0, 44, esq, 40);
    d.Legenda(2, 45, 200, "Beneficiário");
    d.Texto("txtNomeCedenteTopServicos", 2, 54, esq - 4, 9);
    d.Memo("txtEnderecoCedenteTopServicos", 2, 67, esq - 4, 16, 8);
    d.Quadro(0, 84, esq, 40);
    d.Legenda(2, 85, 200, "Pagador");
    d.Texto("txtNomeSacadoTopServicos", 2, 94, esq - 4, 9, true);
    d.Memo("txtEnderecoSacadoTopServicos", 2, 107, esq - 4, 16, 8);
    d.Quadro(0, 124, esq, 28);
    d.Legenda(2, 125, 200, "Local de Pagamento");
    d.Memo("txtLocalPagamentoTopServicos", 2, 135, esq - 4, 16, 8);
    d.Campo("txtDataVencimentoTopServicos", "Vencimento", dir, 124, larg, 28, 10, true, TRLAlignment::taRightJustify);
    d.Campo("txtDataDocumentoTopServicos", "Data do Documento", 0, 152, 130, 26);
    d.Campo("txtNumeroDocumentoTopServicos", "Número do Documento", 130, 152, 130, 26);
    d.Campo("txtEspecieDocTopServicos", "Espécie Doc.", 260, 152, 80, 26);
    d.Campo("txtCarteiraTopServicos", "Carteira", 340, 152, 183, 26);
    d.Campo("txtCodigoCedenteTopServicos", "Agencia / Codigo Beneficiário", dir, 152, larg, 26, 9, false,
            TRLAlignment::taRightJustify);
    d.Campo("txtNossoNumeroTopServicos", "Nosso Número", dir, 178, larg, 26, 9, false, TRLAlignment::taRightJustify);
    d.Campo("txtValorDocumentoTopServicos", "Valor do Documento", dir, 204, larg, 26, 9, true,
            TRLAlignment::taRightJustify);
    d.Campo("txtDescontoTopServicos", "( - ) Desconto / Abatimento", dir, 230, larg, 26, 9, false,
            TRLAlignment::taRightJustify);
    d.Campo("txtMultaTopServicos", "( + ) Mora / Multa / Juros", dir, 256, larg, 26, 9, false,
            TRLAlignment::taRightJustify);
    d.Campo("txtValorCobradoTopServicos", "( = ) Valor Cobrado", dir, 282, larg, 26, 9, false,
            TRLAlignment::taRightJustify);
    d.Legenda(0, 182, 300, "Detalhamento do Boleto:", 9, true);
    d.Memo("txtDetalhamentoServicos", 0, 195, esq, 403, 9);
    // Date and number appear twice on this band. The second pair needs names of its own, since the
    // form's index holds one control for a name, and the handler writes the same values to both.
    d.Campo("txtDataDocumentoTopServicos2", "Data do Documento", 0, 604, 150, 26);
    d.Campo("txtNumeroDocumentoTopServicos2", "Número do Documento", 150, 604, 180, 26);
    d.Campo("txtDataProcessamentoTopServicos", "Data do Processamento", 330, 604, 193, 26);
    d.Campo("txtLinhaDigitavelTopServicos", "Linha Digitável", 0, 632, 746, 30, 13, true);
    d.Vertical("txtSwHouseServicos", 734, 320, 280, 7);
    d.Corte(0, 690, 746);
  }
  TRLBand& ficha = r.AddBand("RLBandTituloServicos", TRLBandType::btDetail, 384);
  {
    TDesenho d(ficha);
    // The bank-use label is reached afterwards with FindControl() and not with Controle(), whose
    // index the constructor fills only after all the layouts are built; at this point it would
    // throw.
    Ficha(d, kFichaServicos);
    // The bank-use label stays hidden on this ficha.
    d.B.FindControl("txtUsoBancoServicos")->Visible = false;
  }
  ficha.AlignToBottom = true;
  topo.BeforePrint = [this](TRLBand&, bool&) { RLBandServicosTopoBeforePrint(); };
  ficha.BeforePrint = [this](TRLBand&, bool&) { RLBandTituloServicosBeforePrint(); };
  Iterar(r, {"txtSwHouseServicos"});
}

void TZovoVidadaVOFortesFr::RLBandServicosTopoBeforePrint() {
  TVozuTitulo* t = TituloAtual();
  const TVozuSacado* s = t->Sacado();
  LogoBanco(Como<TRLImage>("imgBancoTopServicos"));
  LogoEmpresa(Como<TRLImage>("imgLogoEmpresaServicos"));
  // Brazilian separators here too, whatever the process's settings.
  const double desconto = t->ValorDesconto.ToDouble();
  // The discount is printed only above zero: 12.5 gives 12,50, while 0 leaves the field empty.
  // Fine and amount charged are set to empty text for each title. The payer's document is
  // introduced as CNPJ for pJuridica and as CPF for any other kind of person.
  Definir({{"txtNumeroBancoTopServicos", CodigoBanco()},
           {"txtNomeCedenteTopServicos", LinhaCedente()},
           {"txtEnderecoCedenteTopServicos", EnderecoCedenteCEP()},
           {"txtNomeSacadoTopServicos", s->NomeSacado + "  " + (s->Pessoa == TVozuPessoa::pJuridica ? "CNPJ: " : "CPF: ") +
                                            CPFCNPJPagador()},
           {"txtEnderecoSacadoTopServicos", s->Logradouro + " " + s->Numero + s->Complemento + "  CEP: " + s->CEP +
                                                ", " + s->Bairro + ", " + s->Cidade + " " + s->UF},
           {"txtLocalPagamentoTopServicos", t->LocalPagamento},
           {"txtDataVencimentoTopServicos", VencimentoGuardado()},
           {"txtDataDocumentoTopServicos", Data(t->DataDocumento)},
           {"txtDataDocumentoTopServicos2", Data(t->DataDocumento)},
           {"txtNumeroDocumentoTopServicos", t->NumeroDocumento},
           {"txtNumeroDocumentoTopServicos2", t->NumeroDocumento},
           {"txtEspecieDocTopServicos", t->EspecieDoc},
           {"txtCarteiraTopServicos", t->Carteira()},
           {"txtCodigoCedenteTopServicos", CodigoBeneficiario()},
           {"txtNossoNumeroTopServicos", NossoNumero()},
           {"txtValorDocumentoTopServicos", ValorGuardado("###,###,##0.00")},
           {"txtDescontoTopServicos",
            desconto > 0 ? vero::foundation::FormatFloatBr(desconto, "###,###,##0.00") : std::string()},
           {"txtMultaTopServicos", ""},
           {"txtValorCobradoTopServicos", ""},
           {"txtDataProcessamentoTopServicos", DataProcessamento()},
           {"txtLinhaDigitavelTopServicos", LinhaDigitavel()}});
  DefinirLinhas("txtDetalhamentoServicos", t->Detalhamento);
}

// Fills the controls that Ficha() made from kFichaServicos. txtUsoBancoServicos is written
// although the layout hides it, so showing it would need no change here.
void TZovoVidadaVOFortesFr::RLBandTituloServicosBeforePrint() {
  TVozuTitulo* t = TituloAtual();
  const TVozuSacado* s = t->Sacado();
  LogoBanco(Como<TRLImage>("imgBancoServicos"));
  Definir({{"txtNumeroBancoServicos", CodigoBanco()},
           {"txtLinhaDigitavelServicos", LinhaDigitavel()},
           {"txtLocalPagamentoServicos", t->LocalPagamento},
           {"txtDataVencimentoServicos", VencimentoGuardado()},
           {"txtNomeCedenteServicos", LinhaCedente()},
           {"txtCodigoCedenteServicos", CodigoBeneficiario()},
           {"txtDataDocumentoServicos", Data(t->DataDocumento)},
           {"txtNumeroDocumentoServicos", t->NumeroDocumento},
           {"txtEspecieDocServicos", t->EspecieDoc},
           {"txtAceiteServicos", AceiteImpresso()},
           {"txtDataProcessamentoServicos", DataProcessamento()},
           {"txtNossoNumeroServicos", NossoNumero()},
           {"txtUsoBancoServicos", t->UsoBanco},
           {"txtCarteiraServicos", t->Carteira()},
           {"txtEspecieServicos", EspecieMoeda()},
           {"txtQuantidadeServicos", ""},
           {"txtValorServicos", ""},
           {"txtValorDocumentoServicos", ValorGuardado("###,###,##0.00")},
           {"txtNomeSacadoServicos", s->NomeSacado},
           {"txtEnderecoSacadoServicos", s->Logradouro + " " + s->Numero + s->Complemento},
           {"txtCidadeSacadoServicos", "CEP: " + s->CEP + ", " + s->Bairro + ", " + s->Cidade + " " + s->UF},
           {"txtCPFCNPJSacadoServicos", CPFCNPJPagador()}});
  // A copy, because the title's three extra instructions are added at the end, and the list
  // Instrucoes() returns belongs to the form and is read-only to callers. Empty ones are skipped,
  // so they leave no blank lines: with only Instrucao1 and Instrucao3 set, two lines are added.
  // The detailed invoice prints the list without these three.
  std::vector<std::string> instrucoes = Instrucoes();
  for (const std::string* i : {&t->Instrucao1, &t->Instrucao2, &t->Instrucao3})
    if (!i->empty()) instrucoes.push_back(*i);
  DefinirLinhas("txtInstrucoesServicos", instrucoes);
  QRCodePIX(Como<TRLQRCode>("imgQrCodePixServicos"));
  ConfigurarBarras(Como<TRLBarcode>("imgCodigoBarraServicos"));
}

}  // namespace vero::boleto
