// The receipt-on-top report (two titles a page), the carnê (three coupons
// a page), the A5 carnê and the boleto drawn sideways on an 80 mm roll.

#include "boleto/core/VidoZizave.h"
#include "boleto/report/ZovoVidadaVOFortes.h"
#include "boleto/report/ZovoVidadaVOFortesDesenho.h"
#include "boleto/report/ZovoVidadaVOFortesFr.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::boleto {

using namespace vero::documents::report;
using desenho::TDesenho;

namespace {

// Captions for the reasons box of the receipt, with brackets to be ticked by hand. The size is
// written out, so a shorter list would leave null pointers at the end and a longer one does not
// compile.
constexpr const char* kMotivosReciboTopo[9] = {
    "[   ] Mudou-se",  "[   ] Ausente",       "[   ] Não existe nº. indicado", "[   ] Recusado",
    "[   ] Não procurado", "[   ] Endereço insuficiente", "[   ] Desconhecido", "[   ] Falecido",
    "[   ] Outros (anotar no verso)",
};

}  // namespace

// ---- BoletoReciboTopo ----

void TZovoVidadaVOFortesFr::CriarBoletoReciboTopo() {
  // Builds the report's fixed part: frames, captions and named empty fields, placed in pixels at
  // 96 to the inch. RLBand5BeforePrint later fills the fields by name for each title, so a name
  // changed here has to change there too, and a field drawn with an empty name stays blank for
  // handwriting.
  TRLReport& r = BoletoReciboTopo;
  r.PageSetup.PaperSize = TRLPaperSize::fpA4;
  // One detail band holds a whole title: the receipt in the top 186 pixels, the ficha from 190
  // down. RLBand9 adds 16 pixels after it as spacing.
  TRLBand& banda = r.AddBand("RLBand5", TRLBandType::btDetail, 519);
  TDesenho d(banda);
  // The receipt.
  d.Imagem("imgBancoRecTop", 0, 0, 150, 38);
  d.Texto("txtNumeroBancoRecTop", 152, 6, 80, 24, true, TRLAlignment::taCenter);
  d.Texto("txtLinhaDigitavelRecTopRecPag", 236, 14, 510, 14, true, TRLAlignment::taRightJustify);
  d.Legenda(0, 40, 200, "Recibo do pagador", 10, true);
  d.Campo("txtNomeCedenteRecTop", "Beneficiário", 0, 54, 330, 28, 8);
  d.Campo("txtCodigoCedenteRecTop", "Agencia / Codigo Beneficiário", 330, 54, 140, 28);
  d.Campo("txtNomeSacadoRecTop", "Pagador", 0, 82, 330, 28, 9, true);
  d.Campo("txtNossoNumeroRecTop", "Nosso Número", 330, 82, 140, 28);
  d.Campo("txtDataVencimentoRecTop", "Vencimento", 0, 110, 110, 28);
  d.Campo("txtNumeroDocumentoRecTop", "Número do Documento", 110, 110, 110, 28);
  d.Campo("txtEspecieRecTop", "Espécie", 220, 110, 50, 28);
  d.Campo("txtValorDocumentoRecTop", "Valor do Documento", 270, 110, 200, 28, 9, false, TRLAlignment::taRightJustify);
  d.Legenda(2, 142, 146, "Recebemos o Título / Ausente", 7);
  d.Legenda(2, 152, 146, "com as caracteristícas acima", 7);
  d.Campo("", "Data", 150, 138, 100, 36);
  d.Campo("", "Assinatura", 250, 138, 220, 36);
  d.Legenda(474, 40, 272, "Para uso do banco", 8, false, TRLAlignment::taCenter);
  d.Memo("txtOrientacoesBancoRecTop1", 474, 52, 272, 34, 8, false, TRLAlignment::taCenter);
  d.Motivos(474, 86, 272, 88, "Motivo de não entrega. (Para uso da empresa entregadora)", kMotivosReciboTopo);
  // Not filled by RLBand5BeforePrint; its name goes to Iterar at the end of this method instead.
  d.Texto("txtSwHouseReciboTopo", 0, 176, 470, 7);
  d.Corte(0, 186, 746);
  // The ficha.
  const double y0 = 190, direita = 574, largura = 172;
  // Left boxes end at direita and the right column adds largura, 574 + 172 = 746, the width of the
  // cut line above. The two widths change together.
  d.Imagem("imgBancoRecTop1", 0, y0, 150, 38);
  d.Texto("txtNumeroBancoRecTop1", 152, y0 + 6, 80, 24, true, TRLAlignment::taCenter);
  d.Texto("txtLinhaDigitavelRecTop", 236, y0 + 14, 510, 14, true, TRLAlignment::taRightJustify);
  // y is the top of the current row, and each step equals the height of the frames just drawn:
  // 230, 256, 290, 314, 338, 422 and 474. A frame made taller without its step would run into the
  // row below.
  double y = y0 + 40;
  d.Quadro(0, y, direita, 26);
  d.Legenda(2, y + 1, 200, "Local de Pagamento");
  d.Memo("txtLocalPagamentoRecTop1", 2, y + 11, direita - 4, 14, 8);
  d.Campo("txtDataVencimentoRecTop1", "Vencimento", direita, y, largura, 26, 9, true, TRLAlignment::taRightJustify);
  y += 26;
  d.Quadro(0, y, direita, 34);
  d.Legenda(2, y + 1, 200, "Beneficiário");
  d.Texto("txtNomeCedenteRecTop1", 2, y + 9, direita - 4, 8);
  d.Memo("txtEndCedenteRecTop1", 2, y + 21, direita - 4, 12, 7 / 0.75);
  d.Campo("txtCodigoCedenteRecTop1", "Agência / Código Beneficiário", direita, y, largura, 34, 9, false,
          TRLAlignment::taRightJustify);
  y += 34;
  d.Campo("txtDataDocumentoRecTop1", "Data do Documento", 0, y, 110, 24);
  d.Campo("txtNumeroDocumentoRecTop1", "Número do Documento", 110, y, 130, 24);
  d.Campo("txtEspecieDocRecTop1", "Espécie Doc.", 240, y, 80, 24);
  d.Campo("txtAceiteRecTop1", "Aceite", 320, y, 60, 24);
  d.Campo("txtDataProcessamentoRecTop1", "Data do Processamento", 380, y, 194, 24);
  d.Campo("txtNossoNumeroRecTop1", "Nosso Número", direita, y, largura, 24, 9, false, TRLAlignment::taRightJustify);
  y += 24;
  d.Campo("txtUsoBancoRecTop1", "Uso do Banco", 0, y, 90, 24);
  d.Quadro(90, y, 50, 24, "rlCIP2");
  d.Texto("lblCIP2", 92, y + 1, 46, 8).Caption = "CIP";
  d.Texto("txtCIP2", 92, y + 11, 46, 9);
  d.Campo("txtCarteiraRecTop1", "Carteira", 140, y, 80, 24);
  d.Campo("txtEspecieRecTop1", "Espécie", 220, y, 80, 24);
  d.Campo("txtQuantidadeRecTop1", "Quantidade", 300, y, 140, 24);
  d.Campo("txtValorMoedaRecTop1", "Valor", 440, y, 134, 24);
  d.Campo("txtValorDocumentoRecTop1", "( = ) Valor do Documento", direita, y, largura, 24, 10, true,
          TRLAlignment::taRightJustify);
  y += 24;
  d.Quadro(0, y, direita, 84);
  d.Memo("", 2, y + 1, direita - 4, 11, 7).Lines = {
      "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)"};
  // The memo stops at 492 and the PIX image starts at 504, so long instructions do not run under
  // it; its 65 pixels end inside the 574 pixel frame.
  d.Memo("mIntrucoesRecTop1", 2, y + 13, 490, 70, 9);
  d.QR("imgQrCodePixReciboTopo", 504, y + 14, 65, 65);
  // Four slots of 21 pixels match the 84 of the instructions frame. The third is hidden but still
  // counts, which is why the last one starts at 63.
  d.Campo("txtDescontoRecTop1", "( - ) Desconto / Abatimento", direita, y, largura, 21, 8, false,
          TRLAlignment::taRightJustify);
  d.Campo("txtMoraMultaRecTop1", "( + ) Juros / Multa", direita, y + 21, largura, 21, 8, false,
          TRLAlignment::taRightJustify);
  d.Campo("txtReferenciaRecTop1", "", direita, y + 42, largura, 21, 8).Visible = false;
  d.Campo("txtValorCobradoRecTop1", "( = ) Valor Cobrado", direita, y + 63, largura, 21, 8, false,
          TRLAlignment::taRightJustify);
  y += 84;
  d.Quadro(0, y, direita + largura, 52);
  d.Legenda(2, y + 1, 60, "Pagador");
  d.Texto("txtNomeSacadoRecTop1", 50, y + 1, 520, 9, true);
  d.Texto("txtEnderecoSacadoRecTop1", 50, y + 13, 520, 8);
  d.Texto("txtCidadeSacadoRecTop1", 50, y + 24, 520, 8);
  d.Legenda(direita + 2, y + 1, 100, "CPF / CNPJ");
  d.Texto("txtCpfCnpjSacadoRecTop1", direita + 2, y + 11, largura - 4, 9);
  d.Legenda(direita + 2, y + 25, 100, "Código de Baixa");
  d.Texto("txtCodigoBaixaRecTop1", direita + 2, y + 35, largura - 4, 9);
  d.Legenda(2, y + 38, 90, "Beneficiário Final:");
  d.Texto("txtSacadorAvalistaRecTop1", 92, y + 37, 480, 8);
  y += 52;
  d.Barras("imgBarrasRecTop1", 5, y + 2, 421, 50);
  d.Legenda(440, y + 2, 306, "Autenticação Mecânica - Ficha de Compensação", 8, false,
            TRLAlignment::taRightJustify);
  r.AddBand("RLBand9", TRLBandType::btDetail, 16);
  // Between the two titles of a page, placed in BeforePrint from the
  // page's top edge whatever the top margin.
  TRLDraw& corte = r.AddBackground<TRLDraw>("rlCorteReciboTopo", 14, 534, 732, 1);
  corte.DrawKind = TRLDrawKind::dkLine;
  corte.Pen.Style = TRLPenStyle::psDot;
  TRLLabel& marca = r.AddBackground<TRLLabel>("", 0, 527, 12, 15);
  marca.Caption = "\"";
  // The whole font is assigned first and the name after it, or the assignment would put the name
  // back. In Wingdings the quote character is a pair of scissors, so caption and font belong
  // together.
  marca.Font = desenho::Fonte(12);
  marca.Font.Name = "Wingdings";
  banda.BeforePrint = [this](TRLBand&, bool&) { RLBand5BeforePrint(); };
  Iterar(r, {"txtSwHouseReciboTopo", "txtSwHouseCarne"});
  // Taken after Iterar so that a handler it sets on the report is kept and runs first. The call
  // below does not test for an empty handler, so one must be in place by this point.
  auto antes = r.BeforePrint;
  r.BeforePrint = [this, antes, &corte, &marca](TRLReport& rel, bool& imprimir) {
    antes(rel, imprimir);
    // Background positions start below the top margin, while 534 is measured from the page's edge.
    // With a 10 mm margin, about 37.8 pixels, the line goes to about 496.2. The mark sits 7 higher
    // because it is 15 pixels tall and is centred on the line.
    const double topo = 534 - MmToPx(rel.Margins.Top);
    corte.Top = topo;
    marca.Top = topo - 7;
  };
}

// Runs before each printing of the band and overwrites the fields with the current title's values.
// The receipt and the ficha show many of the same values under different names, such as the two
// digit lines, so a new rule for one value usually concerns two entries.
void TZovoVidadaVOFortesFr::RLBand5BeforePrint() {
  TVozuTitulo* t = TituloAtual();
  const TVozuBanco* banco = fImpressora->VidoZizave()->Banco();
  const TVozuCedente* c = fImpressora->VidoZizave()->Cedente();
  const TVozuSacado* s = t->Sacado();
  const std::string linha = LinhaDigitavel();
  LogoBanco(Como<TRLImage>("imgBancoRecTop"));
  LogoBanco(Como<TRLImage>("imgBancoRecTop1"));
  std::string carteira = t->Carteira();
  // Bank number 1 prints the modality after the carteira. It passes through a number, so leading
  // zeros are dropped and text that is not a number becomes 0: carteira 17 with modality "019"
  // gives "17/19". A blank modality adds nothing.
  if (banco->Numero() == 1 && !vero::rtl::Trim(c->Modalidade).empty())
    carteira += "/" + std::to_string(vero::rtl::StrToIntDef(vero::rtl::Trim(c->Modalidade), 0));
  // Discount, interest, amount charged and the write-off code are not in this list and stay blank;
  // quantity and currency value are set to empty text.
  Definir({{"txtNumeroBancoRecTop", CodigoBanco()},
           {"txtLinhaDigitavelRecTopRecPag", linha},
           {"txtNomeCedenteRecTop", LinhaCedente()},
           {"txtCodigoCedenteRecTop", CodigoBeneficiario()},
           {"txtNomeSacadoRecTop", s->NomeSacado},
           {"txtNossoNumeroRecTop", NossoNumero()},
           {"txtDataVencimentoRecTop", Vencimento()},
           {"txtNumeroDocumentoRecTop", t->NumeroDocumento},
           {"txtEspecieRecTop", t->EspecieDoc},
           {"txtValorDocumentoRecTop", Valor("###,###,##0.00")},
           {"txtNumeroBancoRecTop1", CodigoBanco()},
           {"txtLinhaDigitavelRecTop", linha},
           {"txtLocalPagamentoRecTop1", t->LocalPagamento},
           {"txtDataVencimentoRecTop1", Vencimento()},
           {"txtNomeCedenteRecTop1", LinhaCedente()},
           {"txtEndCedenteRecTop1", EnderecoCedenteEspacado()},
           {"txtCodigoCedenteRecTop1", CodigoBeneficiario()},
           {"txtDataDocumentoRecTop1", Data(t->DataDocumento)},
           {"txtNumeroDocumentoRecTop1", t->NumeroDocumento},
           {"txtEspecieDocRecTop1", t->EspecieDoc},
           {"txtAceiteRecTop1", AceiteImpresso()},
           {"txtDataProcessamentoRecTop1", Data(t->DataProcessamento)},
           {"txtNossoNumeroRecTop1", NossoNumero()},
           {"txtUsoBancoRecTop1", t->UsoBanco},
           {"txtCIP2", banco->CIP},
           {"txtCarteiraRecTop1", carteira},
           {"txtEspecieRecTop1", EspecieMoeda()},
           {"txtQuantidadeRecTop1", ""},
           {"txtValorMoedaRecTop1", ""},
           {"txtValorDocumentoRecTop1", Valor("###,###,##0.00")},
           {"txtNomeSacadoRecTop1", s->NomeSacado},
           {"txtEnderecoSacadoRecTop1", s->Logradouro + " " + s->Numero + " " + s->Complemento + " " + s->Bairro},
           {"txtCidadeSacadoRecTop1", s->CEP + " " + s->Cidade + " " + s->UF},
           {"txtCpfCnpjSacadoRecTop1", CPFCNPJPagador()},
           {"txtSacadorAvalistaRecTop1", s->NomeAvalista()}});
  DefinirLinhas("txtOrientacoesBancoRecTop1", OrientacoesBanco());
  DefinirLinhas("mIntrucoesRecTop1", Instrucoes());
  QRCodePIX(Como<TRLQRCode>("imgQrCodePixReciboTopo"));
  ConfigurarBarras(Como<TRLBarcode>("imgBarrasRecTop1"));
}

// ---- BoletoCarne ----

void TZovoVidadaVOFortesFr::CriarBoletoCarne() {
  // Builds one coupon, the payer's stub on the left and the ficha on the right of a dotted line at
  // 145. As in the receipt layout, named fields wait for the band's handler, here
  // RLBand3BeforePrint, and fields without a name are left for handwriting.
  TRLReport& r = BoletoCarne;
  r.PageSetup.PaperSize = TRLPaperSize::fpA4;
  // Three coupons take 3 * 370 = 1110 of the roughly 1122 pixels in an A4 page's height, which
  // leaves about 12 for the margins.
  TRLBand& banda = r.AddBand("RLBand3", TRLBandType::btDetail, 370);
  // With so little to spare the band must not grow with its memos, or the third coupon would no
  // longer fit.
  banda.AutoExpand = false;
  TDesenho d(banda);
  // The stub.
  const double sw = 139;
  // RLBand3BeforePrint gives this image the bank's logo, the same as imgBancoCarne on the ficha.
  d.Imagem("ImgLoja", 0, 0, 140, 41);
  d.Quadro(0, 44, sw, 24);
  d.Legenda(2, 45, 60, "Parcela", 7);
  // The parcel is split over two labels side by side: "003 /" here and "012" in the next, for the
  // third of twelve.
  d.Texto("txtParcela", 2, 54, 50, 9);
  d.Texto("txtTotPar", 52, 54, 60, 9);
  // Rows of 24 pixels follow each other from 44 to 284 with their positions written out, so a row
  // put in between moves the numbers of those after it, down to the memos from 286.
  d.Campo("txtVencCanhoto", "Vencimento", 0, 68, sw, 24, 9, true, TRLAlignment::taRightJustify);
  d.Campo("txtCodCedenteCarne", "Agência / Código Beneficiário", 0, 92, sw, 24, 8, false, TRLAlignment::taRightJustify);
  d.Quadro(0, 116, 50, 24);
  d.Legenda(2, 117, 46, "Espécie", 7);
  d.Legenda(2, 127, 46, "R$", 8);
  d.Campo("", "Quantidade", 50, 116, sw - 50, 24);
  d.Campo("txtValorCarne", "( = ) Valor do Documento", 0, 140, sw, 24, 9, true, TRLAlignment::taRightJustify);
  d.Campo("", "( - ) Desconto / Abatimento", 0, 164, sw, 24);
  d.Campo("", "( + ) Mora / Multa", 0, 188, sw, 24);
  d.Campo("", "( = ) Valor Cobrado", 0, 212, sw, 24);
  d.Campo("txtNumeroDocumentoCarne", "Número Documento", 0, 236, sw, 24, 8, false, TRLAlignment::taRightJustify);
  d.Campo("txtNossoNumeroCarne", "Nosso Número", 0, 260, sw, 24, 8, false, TRLAlignment::taRightJustify);
  d.Memo("txtNomeSacadoCarne", 0, 286, sw, 18, 7);
  d.Texto("txtCPF", 0, 304, sw, 7);
  d.Memo("memoEndCedenteCarne", 0, 315, sw, 26, 6);
  d.Memo("txtOrientacoesBancoCarne", 0, 341, sw, 16, 7);
  d.Legenda(0, 357, 70, "Recibo do Pagador", 7, true);
  d.Legenda(70, 357, 69, "Autenticar no Verso", 7);
  // The tear line lies between the stub, which ends at 139, and the ficha, which starts at 152.
  d.LinhaVPontilhada(145, 0, 366);
  // The ficha.
  const double x0 = 152, direita = 606, largura = 150, esquerda = direita - x0;
  // Everything on the ficha is placed from x0 or direita. Its left part is 606 - 152 = 454 wide
  // and the right column adds 150, ending at 756 like the cut line at the bottom.
  d.Imagem("imgBancoCarne", x0, 0, 101, 41);
  d.Texto("txtNumeroBanco", x0 + 104, 8, 70, 24, true, TRLAlignment::taCenter);
  d.Texto("txtLinhaDigitavelCarne", x0 + 178, 16, 426, 13, true, TRLAlignment::taRightJustify);
  d.Quadro(x0, 44, esquerda, 26);
  d.Legenda(x0 + 2, 45, 200, "Local de Pagamento");
  d.Memo("txtLocal", x0 + 2, 55, esquerda - 4, 14, 8);
  d.Campo("txtVencCarne2", "Vencimento", direita, 44, largura, 26, 9, true, TRLAlignment::taRightJustify);
  d.Quadro(x0, 70, esquerda, 30);
  d.Legenda(x0 + 2, 71, 200, "Beneficiário");
  d.Texto("txtNomeCedente", x0 + 2, 79, esquerda - 4, 8);
  d.Texto("txtEndCedenteCarne", x0 + 2, 89, esquerda - 4, 7);
  d.Campo("txtCodCedenteCarne2", "Agência / Código Beneficiario", direita, 70, largura, 30, 8, false,
          TRLAlignment::taRightJustify);
  d.Campo("txtDataDocto", "Data do Documento", x0, 100, 80, 24, 8);
  d.Campo("txtNumeroDocto", "Número do Documento", x0 + 80, 100, 100, 24, 8);
  d.Campo("txtEspecieDoc", "Espécie Doc.", x0 + 180, 100, 60, 24, 8);
  d.Campo("txtAceite", "Aceite", x0 + 240, 100, 50, 24, 8);
  d.Campo("txtDataProces", "Data do Processamento", x0 + 290, 100, esquerda - 290, 24, 8);
  d.Campo("txtNossoNumCan", "Nosso Número", direita, 100, largura, 24, 8, false, TRLAlignment::taRightJustify);
  d.Campo("txtUsoBanco", "Uso do Banco", x0, 124, 70, 24, 8);
  d.Quadro(x0 + 70, 124, 44, 24, "rlCIP4");
  d.Texto("lblCIP4", x0 + 72, 125, 40, 8).Caption = "CIP";
  d.Texto("txtCIP4", x0 + 72, 135, 40, 8);
  d.Campo("txtCarteira", "Carteira", x0 + 114, 124, 60, 24, 8);
  d.Quadro(x0 + 174, 124, 50, 24);
  d.Legenda(x0 + 176, 125, 46, "Espécie");
  d.Legenda(x0 + 176, 135, 46, "R$", 8);
  d.Quadro(x0 + 224, 124, 100, 24);
  d.Legenda(x0 + 226, 125, 70, "Quantidade");
  d.Legenda(x0 + 300, 135, 20, "x", 8);
  d.Campo("", "Valor", x0 + 324, 124, esquerda - 324, 24);
  d.Campo("txtValorCar", "( = ) Valor do Documento", direita, 124, largura, 24, 9, true, TRLAlignment::taRightJustify);
  d.Quadro(x0, 148, esquerda, 100);
  d.Memo("", x0 + 2, 149, esquerda - 4, 11, 7).Lines = {"Instruções (Texto de responsabilidade do beneficiário.)"};
  // The memo ends at 524 and the PIX image begins at 528, still inside the frame that ends at 606.
  d.Memo("mIntrucoes", x0 + 2, 160, 370, 86, 8);
  d.QR("imgQRCodePixCarne", x0 + 376, 162, 75, 68);
  d.Campo("", "( - ) Desconto / Abatimento", direita, 148, largura, 25);
  d.Campo("", "( + ) Mora / Multa", direita, 173, largura, 25);
  d.Campo("", "( = ) Valor Cobrado", direita, 198, largura, 25);
  d.Quadro(direita, 223, largura, 25);
  d.Quadro(x0, 248, esquerda + largura, 58);
  d.Legenda(x0 + 2, 249, 50, "Pagador");
  d.Texto("txtNomeSacado", x0 + 48, 249, 400, 8, true);
  d.Memo("mmEndSacadoCarne", x0 + 48, 261, 400, 20, 7);
  d.Legenda(direita + 2, 249, largura - 4, "CPF / CNPJ do Sacado");
  d.Texto("txtCPFCarne2", direita + 2, 259, largura - 4, 8);
  d.Legenda(direita + 2, 273, largura - 4, "Código de Baixa");
  d.Legenda(x0 + 2, 284, 86, "Beneficiário Final:");
  d.Memo("mmNomeSacadorAval4", x0 + 90, 283, 500, 22, 7);
  d.Barras("imgBarrasCarne", x0 + 5, 310, 465, 48);
  d.Legenda(direita + 2, 308, largura - 4, "Autenticação Mecânica");
  d.Legenda(direita + 2, 320, largura - 4, "Ficha de Compensação", 8, true);
  d.Texto("txtSwHouseCarne", direita + 2, 352, largura - 4, 6);
  // The cut line is at 366, inside the band's 370, so it prints once with each coupon.
  d.Corte(0, 366, 756);
  banda.BeforePrint = [this](TRLBand&, bool&) { RLBand3BeforePrint(); };
  Iterar(r, {"txtSwHouseReciboTopo", "txtSwHouseCarne"});
}

// Fills one coupon before it is printed. The same components serve coupon after coupon, so a field
// that may be empty has to be cleared rather than skipped, or it would show the previous title's
// text.
void TZovoVidadaVOFortesFr::RLBand3BeforePrint() {
  TVozuTitulo* t = TituloAtual();
  const TVozuBanco* banco = fImpressora->VidoZizave()->Banco();
  const TVozuCedente* c = fImpressora->VidoZizave()->Cedente();
  const TVozuSacado* s = t->Sacado();
  LogoBanco(Como<TRLImage>("ImgLoja"));
  LogoBanco(Como<TRLImage>("imgBancoCarne"));
  // These values appear on both stub and ficha. Working each one out once keeps the two halves
  // identical.
  const std::string vencimento = Vencimento(), codigo = CodigoBeneficiario(), valor = Valor(",0.00"),
                    nosso = NossoNumero();
  // The stub's payer name and tax number carry their own prefixes, "Pagador: " and "CPF/CNPJ: ",
  // because those fields were drawn without a caption. The carteira comes from CarteiraImpressa
  // and not from the modality rule in RLBand5BeforePrint.
  Definir({{"txtNumeroBanco", CodigoBanco()},
           {"txtLinhaDigitavelCarne", LinhaDigitavel()},
           {"txtParcela", vero::foundation::IntToStrZero(t->Parcela(), 3) + " /"},
           {"txtTotPar", vero::foundation::IntToStrZero(t->TotalParcelas(), 3)},
           {"txtVencCanhoto", vencimento},
           {"txtVencCarne2", vencimento},
           {"txtCodCedenteCarne", codigo},
           {"txtCodCedenteCarne2", codigo},
           {"txtValorCarne", valor},
           {"txtValorCar", valor},
           {"txtNossoNumeroCarne", nosso},
           {"txtNossoNumCan", nosso},
           {"txtNumeroDocumentoCarne", t->NumeroDocumento},
           {"txtLocal", t->LocalPagamento},
           {"txtNomeCedente", LinhaCedente()},
           {"txtEndCedenteCarne", EnderecoCedenteEspacado()},
           {"txtDataDocto", Data(t->DataDocumento)},
           {"txtNumeroDocto", t->NumeroDocumento},
           {"txtEspecieDoc", t->EspecieDoc},
           {"txtAceite", AceiteImpresso()},
           {"txtDataProces", DataProcessamento()},
           {"txtUsoBanco", t->UsoBanco},
           {"txtCIP4", banco->CIP},
           {"txtCarteira", CarteiraImpressa()},
           {"txtNomeSacado", s->NomeSacado},
           {"txtNomeSacadoCarne", "Pagador: " + s->NomeSacado},
           {"mmEndSacadoCarne", s->Logradouro + "," + s->Numero + ", " + s->Complemento + ", " + s->Bairro + ", " +
                                    s->Cidade + "- " + s->UF + "- " + s->CEP},
           {"txtCPF", "CPF/CNPJ: " + CPFCNPJPagador()},
           {"txtCPFCarne2", CPFCNPJPagador()}});
  // The beneficiary's name, address and tax number go in as one line, which the memo breaks to fit
  // its 139 pixels.
  DefinirLinhas("memoEndCedenteCarne",
                {"Beneficiário: " + c->Nome + " - " + c->Logradouro + " " + c->NumeroRes + " " + c->Complemento + " " +
                 c->Bairro + " " + c->Cidade + " " + c->UF + " " + c->CEP + " " + TipoCedente() + c->CNPJCPF()});
  DefinirLinhas("mIntrucoes", Instrucoes());
  QRCodePIX(Como<TRLQRCode>("imgQRCodePixCarne"));
  // An empty list clears the memo when this title has no avalista, which matters when the coupon
  // before it had one.
  if (TemAvalista())
    DefinirLinhas("mmNomeSacadorAval4", {LinhaAvalista() + " " + EnderecoAvalista()});
  else
    DefinirLinhas("mmNomeSacadorAval4", {});
  ConfigurarBarras(Como<TRLBarcode>("imgBarrasCarne"));
  DefinirLinhas("txtOrientacoesBancoCarne", OrientacoesBanco());
}

// ---- LayoutCarneA5 ----

void TZovoVidadaVOFortesFr::CriarLayoutCarneA5() {
  // Builds one title to a landscape A5 page: the receipt strip above a cut line at 158, the ficha
  // from 164 down. RLBandCarneA5TopoBeforePrint fills the fields by name.
  TRLReport& r = LayoutCarneA5;
  r.PageSetup.PaperSize = TRLPaperSize::fpA5;
  // Landscape gives about 794 by 559 pixels. The drawing is 768 wide and the band 510 high, so the
  // margins share about 26 across and 49 down.
  r.PageSetup.Orientation = TRLOrientation::poLandscape;
  TRLBand& banda = r.AddBand("RLBandCarneA5Topo", TRLBandType::btDetail, 510);
  TDesenho d(banda);
  // The receipt strip, the software house along its left edge.
  d.Vertical("txtCA5Sw", 0, 0, 150, 7);
  // The receipt is moved right by 16 to clear the upright label; its rows are 752 wide and so end
  // at 768, level with the ficha.
  const double sx = 16;
  d.Imagem("logoBanco1CA5", sx, 0, 140, 34);
  d.Texto("txtNumBanco1CA5", sx + 144, 4, 70, 21, true, TRLAlignment::taCenter);
  d.Texto("linhaDigitavel1CA5", sx + 220, 10, 532, 13, true, TRLAlignment::taRightJustify);
  d.Legenda(sx, 36, 200, "Recibo do Pagador", 10, true);
  d.Quadro(sx, 50, 460, 40);
  d.Legenda(sx + 2, 51, 40, "Pagador:");
  d.Texto("txtNomePagador1CA5", sx + 44, 50, 412, 8, true);
  d.Memo("txtEnderecoPagador1CA5", sx + 44, 63, 412, 24, 7);
  d.Campo("txtCPF1CA5", "CPF / CNPJ", sx + 460, 50, 146, 40, 8);
  d.Campo("txtNossNum1CA5", "Nosso Número", sx + 606, 50, 146, 40, 8, false, TRLAlignment::taRightJustify);
  d.Campo("txtNumDoc1CA5", "Numero do Documento", sx, 90, 150, 28, 8);
  d.Campo("txtVenc1CA5", "Vencimento", sx + 150, 90, 110, 28, 8, true);
  d.Campo("txtValDoc1CA5", "Valor do Documento", sx + 260, 90, 120, 28, 8, false, TRLAlignment::taRightJustify);
  d.Campo("txtValCobrado1CA5", "( = ) Valor Pago", sx + 380, 90, 120, 28, 8);
  d.Campo("txtAgenciaCedente1CA5", "Agência / Código Beneficiário", sx + 500, 90, 252, 28, 8, false,
          TRLAlignment::taRightJustify);
  d.Quadro(sx, 118, 500, 34);
  d.Legenda(sx + 2, 119, 100, "Beneficiário");
  d.Texto("txtCedente1CA5", sx + 2, 127, 496, 8);
  d.Memo("txtEnderecoCedente1CA5", sx + 2, 139, 496, 12, 7);
  d.Campo("", "Autenticação Mecânica", sx + 500, 118, 252, 34);
  d.Corte(0, 158, 768);
  // The ficha.
  const double y0 = 164, direita = 596, largura = 172;
  // Below the cut line there is no upright label, so the ficha starts at 0: 596 for the left part
  // and 172 for the right column.
  d.Imagem("logoBanco2CA5", 0, y0, 140, 34);
  d.Texto("txtNumBanco2CA5", 144, y0 + 4, 70, 21, true, TRLAlignment::taCenter);
  d.Texto("linhaDigitavel2CA5", 220, y0 + 10, 548, 13, true, TRLAlignment::taRightJustify);
  // Again the top of the current row: 200, 224, 256, 280, 304, 376 and 434, each step equal to the
  // height of the frame before it. The barcode then takes 436 to 473, inside the band's 510.
  double y = y0 + 36;
  d.Quadro(0, y, direita, 24);
  d.Legenda(2, y + 1, 200, "Local de Pagamento");
  d.Memo("txtLocalPGCA5", 2, y + 10, direita - 4, 13, 8);
  d.Campo("txtVenc2CA5", "Vencimento", direita, y, largura, 24, 9, true, TRLAlignment::taRightJustify);
  y += 24;
  d.Quadro(0, y, direita, 32);
  d.Legenda(2, y + 1, 200, "Beneficiário");
  d.Texto("txtNomeCedente2CA5", 2, y + 9, direita - 4, 8);
  d.Memo("txtEnderecoCedente2CA5", 2, y + 20, direita - 4, 11, 7);
  d.Campo("txtAgenciaCedente2CA5", "Agência / Código Beneficiário", direita, y, largura, 32, 8, false,
          TRLAlignment::taRightJustify);
  y += 32;
  d.Campo("txtDtDoc2CA5", "Data do Documento", 0, y, 110, 24, 8);
  d.Campo("txtNunDoc2CA5", "Número do Documento", 110, y, 130, 24, 8);
  d.Campo("txtEspecDoc2CA5", "Espécie Doc.", 240, y, 80, 24, 8);
  d.Campo("txtAceite2CA5", "Aceite", 320, y, 60, 24, 8);
  d.Campo("txtDtProc2CA5", "Data do Processamento", 380, y, direita - 380, 24, 8);
  d.Campo("txtNossoNum2CA5", "Nosso Número", direita, y, largura, 24, 8, false, TRLAlignment::taRightJustify);
  y += 24;
  d.Campo("txtUsoBanco2CA5", "Uso do Banco", 0, y, 90, 24, 8);
  d.Campo("txtCIP2CA5", "CIP", 90, y, 50, 24, 8);
  d.Campo("txtCarteira2CA5", "Carteira", 140, y, 80, 24, 8);
  d.Campo("txtEspec2CA5", "Espécie Moeda", 220, y, 80, 24, 8);
  d.Campo("txtQtd2CA5", "Quantidade", 300, y, 140, 24, 8);
  d.Campo("txtValor2CA5", "Valor", 440, y, direita - 440, 24, 8);
  d.Campo("txtValDoc2CA5", "( = ) Valor do Documento", direita, y, largura, 24, 9, true, TRLAlignment::taRightJustify);
  y += 24;
  d.Quadro(0, y, direita, 72);
  d.Memo("", 2, y + 1, direita - 4, 11, 7).Lines = {"Instruções (Texto de responsabilidade do beneficiário.)"};
  // This memo receives the instructions, not the digit line; that goes to linhaDigitavel1CA5 and
  // linhaDigitavel2CA5 at the tops of the two parts. It ends at 480, short of the PIX image at
  // 500.
  d.Memo("txtLinhaDigitavel2CA5", 2, y + 13, 478, 55, 8);
  d.QR("imgQrCodePixCarneA5", 500, y + 4, 65, 65);
  d.Campo("txtDesconto2CA5", "( - ) Desconto / Abatimento", direita, y, largura, 24, 8);
  d.Campo("txtMulta2CA5", "( + ) Mora / Multa / Juros", direita, y + 24, largura, 24, 8);
  d.Campo("txtValCobrado2CA5", "( = ) Valor Cobrado", direita, y + 48, largura, 24, 8);
  y += 72;
  d.Quadro(0, y, direita + largura, 58);
  d.Legenda(2, y + 1, 46, "Pagador");
  d.Texto("txtNomePagador2CA5", 50, y + 1, 540, 8, true);
  d.Memo("txtEnderecoPagador2CA5", 50, y + 12, 540, 20, 7);
  d.Legenda(direita + 2, y + 1, 100, "CPF / CNPJ");
  d.Texto("txtCPF2CA5", direita + 2, y + 10, largura - 4, 8);
  d.Legenda(direita + 2, y + 24, 100, "Código de Baixa");
  d.Texto("txtCodBaixa2CA5", direita + 2, y + 34, largura - 4, 8);
  d.Legenda(2, y + 34, 46, "Beneficiário");
  d.Legenda(2, y + 44, 46, "Final:");
  d.Texto("txtBenefeciario2CA5", 50, y + 34, 540, 7);
  d.Texto("txtLogradouro2CA5", 50, y + 44, 540, 7);
  y += 58;
  d.Barras("txtBarCodeCA5", 5, y + 2, 414, 37);
  d.Legenda(440, y + 2, 328, "Autenticação Mecânica - Ficha de Compensação", 8, false,
            TRLAlignment::taRightJustify);
  banda.BeforePrint = [this](TRLBand&, bool&) { RLBandCarneA5TopoBeforePrint(); };
  Iterar(r, {"txtCA5Sw"});
}

// Fills both parts of the page. Due date and amount come from VencimentoGuardado and ValorGuardado
// here, where the two A4 layouts use Vencimento and Valor; keep the difference in mind when
// copying code between the layouts.
void TZovoVidadaVOFortesFr::RLBandCarneA5TopoBeforePrint() {
  TVozuTitulo* t = TituloAtual();
  LogoBanco(Como<TRLImage>("logoBanco1CA5"));
  LogoBanco(Como<TRLImage>("logoBanco2CA5"));
  // Worked out once, since each goes to a field on the receipt and another on the ficha; the table
  // below lists them in pairs.
  const std::string banco = CodigoBanco(), linha = LinhaDigitavel(), venc = VencimentoGuardado(),
                    cedente = LinhaCedente(), endereco = EnderecoCedenteFone(), codigo = CodigoBeneficiario(),
                    nosso = NossoNumero(), valor = ValorGuardado(",0.00"), pagador = t->Sacado()->NomeSacado,
                    endPagador = EnderecoPagador(), cpf = CPFCNPJPagador();
  // The acceptance mark is a single letter, unlike AceiteImpresso in the other layouts: "S" for
  // atSim and "N" for any other value. Without an avalista both of its lines are set to empty
  // text, so nothing remains from the title before. Discount, interest, amounts paid, quantity and
  // write-off code are not filled.
  Definir({{"txtNumBanco1CA5", banco},       {"txtNumBanco2CA5", banco},
           {"linhaDigitavel1CA5", linha},    {"linhaDigitavel2CA5", linha},
           {"txtVenc1CA5", venc},            {"txtVenc2CA5", venc},
           {"txtCedente1CA5", cedente},      {"txtNomeCedente2CA5", cedente},
           {"txtEnderecoCedente1CA5", endereco}, {"txtEnderecoCedente2CA5", endereco},
           {"txtAgenciaCedente1CA5", codigo},    {"txtAgenciaCedente2CA5", codigo},
           {"txtNumDoc1CA5", t->NumeroDocumento}, {"txtNunDoc2CA5", t->NumeroDocumento},
           {"txtNossNum1CA5", nosso},        {"txtNossoNum2CA5", nosso},
           {"txtValDoc1CA5", valor},         {"txtValDoc2CA5", valor},
           {"txtNomePagador1CA5", pagador},  {"txtNomePagador2CA5", pagador},
           {"txtEnderecoPagador1CA5", endPagador}, {"txtEnderecoPagador2CA5", endPagador},
           {"txtCPF1CA5", cpf},              {"txtCPF2CA5", cpf},
           {"txtLocalPGCA5", t->LocalPagamento},
           {"txtDtDoc2CA5", Data(t->DataDocumento)},
           {"txtEspecDoc2CA5", t->EspecieDoc},
           {"txtAceite2CA5", t->Aceite == TVozuAceiteTitulo::atSim ? "S" : "N"},
           {"txtDtProc2CA5", DataProcessamento()},
           {"txtUsoBanco2CA5", t->UsoBanco},
           {"txtCIP2CA5", fImpressora->VidoZizave()->Banco()->CIP},
           {"txtCarteira2CA5", CarteiraImpressa()},
           {"txtEspec2CA5", EspecieMoeda()},
           {"txtBenefeciario2CA5", TemAvalista() ? LinhaAvalista() : std::string()},
           {"txtLogradouro2CA5", TemAvalista() ? EnderecoAvalista() : std::string()}});
  DefinirLinhas("txtLinhaDigitavel2CA5", Instrucoes());
  QRCodePIX(Como<TRLQRCode>("imgQrCodePixCarneA5"));
  ConfigurarBarras(Como<TRLBarcode>("txtBarCodeCA5"));
}

// ---- LayoutTermica ----

void TZovoVidadaVOFortesFr::CriarLayoutTermica() {
  // Builds one title on the roll, with an upright software house label, a stub and the ficha side
  // by side. This layout has no field for the PIX code, and RLBand7BeforePrint does not ask for
  // one.
  TRLReport& r = LayoutTermica;
  // The 80 mm roll turned sideways: 270 mm across, 80 mm down.
  r.PageSetup.PaperSize = TRLPaperSize::fpCustom;
  // In pixels that is about 1020 by 302. The drawing reaches 832 + 172 = 1004 across, and the band
  // takes 291 down, leaving about 11 for the margins.
  r.PageSetup.RollWidth = 270;
  r.PageSetup.CustomHeight = 80;
  // Placed in the background rather than in the band, as a strip 10 wide and as tall as the band;
  // the stub starts at 12 to clear it.
  TRLLabel& sw = r.AddBackground<TRLLabel>("txtSwHouse80mm", 0, 0, 10, 291);
  sw.Font = desenho::Fonte(7);
  sw.SetAngle(90);
  TRLBand& banda = r.AddBand("RLBand7", TRLBandType::btDetail, 291);
  TDesenho d(banda);
  // The stub.
  const double sx = 12, sw2 = 146;
  d.Imagem("lTerImgBanco2", sx, 0, sw2, 30);
  // One stub row: a 20 pixel frame with its caption and, below it, the value on the right. An
  // empty name leaves out the value label, for boxes filled in by hand. Rows are called at steps
  // of 20, from 52 to 192, in line with the frames drawn directly at 32 and 92.
  auto stub = [&](const char* nome, const char* legenda, double y) {
    d.Quadro(sx, y, sw2, 20);
    d.Legenda(sx + 2, y + 1, sw2 - 4, legenda, 8, true);
    if (*nome != '\0') d.Texto(nome, sx + 2, y + 8, sw2 - 4, 8, false, TRLAlignment::taRightJustify);
  };
  d.Quadro(sx, 32, sw2, 20);
  d.Legenda(sx + 2, 33, 60, "Parcela", 8, true);
  d.Texto("lTertxtParcela", sx + 60, 38, 40, 8);
  d.Texto("lTertxtTotPar", sx + 100, 38, 44, 8);
  stub("lTertxtDataVencimento2", "Vencimento", 52);
  stub("lTertxtCodCedente2", "Ag./Cód. Ben.", 72);
  d.Quadro(sx, 92, 36, 20);
  d.Legenda(sx + 2, 93, 32, "Esp.", 8, true);
  d.Legenda(sx + 2, 101, 32, "R$", 8, true);
  d.Quadro(sx + 36, 92, sw2 - 36, 20);
  d.Legenda(sx + 38, 93, sw2 - 40, "(=)Valor do Doc.", 8, true);
  d.Texto("ltertxtValorDocumento2", sx + 38, 101, sw2 - 40, 8, false, TRLAlignment::taRightJustify);
  stub("", "(-)Desc./Abat.", 112);
  stub("", "(+)Mora/Multa", 132);
  stub("", "(=)Valor Cobrado", 152);
  stub("lTertxtNumeroDocumento2", "Núm. Doc.", 172);
  stub("lTertxtNossoNumero2", "Nosso Núm.", 192);
  d.Memo("lTertxtNomePagador2", sx, 212, sw2, 12, 7);
  d.Texto("lTertxtCpfCnpjPagador2", sx, 224, sw2, 7);
  d.Memo("lTerMemoCedente", sx, 234, sw2, 22, 6, true);
  d.Memo("lTertxtOrientacoesBanco", sx, 256, sw2, 16, 7, true);
  d.Legenda(sx, 274, 70, "Recibo do Pagador", 7, true);
  d.Legenda(sx + 72, 274, 74, "Autenticar no Verso", 7, true);
  d.LinhaVPontilhada(165, 0, 291);
  // The ficha.
  const double x0 = 172, direita = 832, largura = 172, esquerda = direita - x0;
  d.Imagem("lTerImgBanco", x0, 0, 140, 30);
  d.Texto("lTertxtNumeroBanco", x0 + 144, 2, 70, 24, true, TRLAlignment::taCenter);
  d.Texto("lTertxtLinhaDigitavel", x0 + 218, 8, 614, 16, true, TRLAlignment::taRightJustify);
  // The value is set from the bottom of the box, at y + h - 12, so boxes of different height keep
  // the same gap below it: at 84 with height 22 it goes to 94, at 54 with height 30 to 72. An
  // empty name again means a box without a value.
  auto caixa = [&](const char* nome, const char* legenda, double x, double y, double w, double h,
                   TRLAlignment a = TRLAlignment::taLeftJustify) {
    d.Quadro(x, y, w, h);
    d.Legenda(x + 2, y + 1, w - 4, legenda, 7, true);
    if (*nome != '\0') d.Texto(nome, x + 2, y + h - 12, w - 4, 8, false, a);
  };
  d.Quadro(x0, 32, esquerda, 22);
  d.Legenda(x0 + 2, 33, 200, "Local de Pagamento", 7, true);
  d.Memo("lTerlblLocalPagto", x0 + 2, 42, esquerda - 4, 11, 8);
  caixa("lTertxtDataVencimento", "Vencimento", direita, 32, largura, 22, TRLAlignment::taRightJustify);
  d.Quadro(x0, 54, esquerda, 30);
  d.Legenda(x0 + 2, 55, 200, "Beneficiário", 7, true);
  d.Texto("lTertxtNomeCedente", x0 + 2, 62, esquerda - 4, 8);
  d.Memo("lTertxtEndCedente", x0 + 2, 73, esquerda - 4, 10, 7);
  caixa("lTertxtCodCedente", "Ag./Cód. Ben.", direita, 54, largura, 30, TRLAlignment::taRightJustify);
  // The five boxes share 832 - 172 = 660 pixels, and the last takes what the others leave, 240; in
  // the row below it is 180.
  caixa("lTertxtDataDocumento", "Data do Documento", x0, 84, 120, 22);
  caixa("lTertxtNumeroDocumento", "Número do Documento", x0 + 120, 84, 150, 22);
  caixa("lTertxtEspecieDoc", "Espécie Doc.", x0 + 270, 84, 90, 22);
  caixa("lTertxtAceite", "Aceite", x0 + 360, 84, 60, 22);
  caixa("lTertxtDataProcessamento", "Data do Processamento", x0 + 420, 84, esquerda - 420, 22);
  caixa("lTertxtNossoNumero", "Nosso Núm.", direita, 84, largura, 22, TRLAlignment::taRightJustify);
  caixa("lTertxtUsoBanco", "Uso do Banco", x0, 106, 120, 22);
  caixa("lTertxtCarteira", "Carteira", x0 + 120, 106, 100, 22);
  caixa("lTertxtEspecie", "Moeda", x0 + 220, 106, 80, 22);
  caixa("", "Quantidade", x0 + 300, 106, 180, 22);
  caixa("", "Valor", x0 + 480, 106, esquerda - 480, 22);
  caixa("ltertxtValorDocumento", "( = ) Valor do Documento", direita, 106, largura, 22, TRLAlignment::taRightJustify);
  d.Quadro(x0, 128, esquerda, 70);
  d.Memo("", x0 + 2, 129, esquerda - 4, 10, 7, true).Lines = {"Instruções (Texto de responsabilidade do beneficiário.)"};
  d.Memo("lTertxtInstrucoes", x0 + 2, 139, esquerda - 4, 58, 8, true);
  const char* direitas[] = {"( - ) Desconto / Abatimento", "( - ) Outras Deducoes", "( + ) Mora / Multa / Juros",
                            "( + ) Outros Acrescimos", "( = ) Valor Cobrado"};
  // Five boxes of 14 add up to the 70 of the instructions frame, from 128 to 198 where the payer's
  // frame begins. A sixth caption needs a new loop bound and smaller boxes.
  for (int i = 0; i < 5; ++i) {
    d.Quadro(direita, 128 + 14 * i, largura, 14);
    d.Legenda(direita + 2, 129 + 14 * i, largura - 4, direitas[i], 7, true);
  }
  d.Quadro(x0, 198, esquerda + largura, 40);
  d.Legenda(x0 + 2, 199, 50, "Pagador", 7, true);
  d.Texto("lTertxtNomePagador", x0 + 50, 198, 600, 8);
  d.Texto("lTertxtEndPagador", x0 + 50, 209, 600, 7);
  d.Legenda(x0 + 2, 222, 90, "Beneficiário Final:", 7, true);
  // Holds the avalista's line, not the payer's name, which is in lTertxtNomePagador.
  d.Texto("lTertxtNomeSacado", x0 + 92, 221, 560, 7);
  d.Legenda(direita + 2, 199, largura - 4, "CPF / CNPJ", 7, true);
  d.Texto("lTertxtCpfCnpjPagador", direita + 2, 207, largura - 4, 8);
  d.Legenda(direita + 2, 221, largura - 4, "Código de Baixa", 7, true);
  // RLBand7BeforePrint passes the same width, 641, to ConfigurarBarras, so a new width has to be
  // written in both places.
  TRLBarcode& barras = d.Barras("lTertxtCodBarras", x0 + 5, 241, 641, 46);
  barras.Module = 2;
  d.Legenda(x0 + 660, 241, 172, "Autent.Mecânica - Ficha de Compensação", 7, true, TRLAlignment::taRightJustify);
  banda.BeforePrint = [this](TRLBand&, bool&) { RLBand7BeforePrint(); };
  Iterar(r, {"txtSwHouse80mm"});
}

// Fills the ficha's fields first and then copies some of them to the stub, so the order matters:
// the loop reads back text that Definir has just written.
void TZovoVidadaVOFortesFr::RLBand7BeforePrint() {
  TVozuTitulo* t = TituloAtual();
  LogoBanco(Como<TRLImage>("lTerImgBanco"));
  LogoBanco(Como<TRLImage>("lTerImgBanco2"));
  // The spelling of ltertxtValorDocumento differs from its neighbours and matches the name given
  // when it was drawn, so change both or neither.
  Definir({{"lTertxtNumeroBanco", CodigoBanco()},
           {"lTertxtLinhaDigitavel", LinhaDigitavel()},
           {"lTerlblLocalPagto", t->LocalPagamento},
           {"lTertxtDataVencimento", VencimentoGuardado()},
           {"lTertxtNomeCedente", LinhaCedente()},
           {"lTertxtCodCedente", CodigoBeneficiario()},
           {"lTertxtDataDocumento", Data(t->DataDocumento)},
           {"lTertxtNumeroDocumento", t->NumeroDocumento},
           {"lTertxtEspecieDoc", t->EspecieDoc},
           {"lTertxtAceite", AceiteImpresso()},
           {"lTertxtDataProcessamento", DataProcessamento()},
           {"lTertxtNossoNumero", NossoNumero()},
           {"lTertxtUsoBanco", t->UsoBanco},
           {"lTertxtCarteira", CarteiraImpressa()},
           {"lTertxtEspecie", EspecieMoeda()},
           {"ltertxtValorDocumento", ValorGuardado(",0.00")},
           {"lTertxtNomePagador", t->Sacado()->NomeSacado},
           {"lTertxtEndPagador", EnderecoPagador()},
           {"lTertxtCpfCnpjPagador", CPFCNPJPagador()},
           {"lTertxtNomeSacado", TemAvalista() ? LinhaAvalista() : std::string()},
           {"lTertxtParcela", vero::foundation::IntToStrZero(t->Parcela(), 3) + " /"},
           {"lTertxtTotPar", vero::foundation::IntToStrZero(t->TotalParcelas(), 3)},
           {"lTertxtEndCedente", EnderecoCedenteEspacado()}});
  DefinirLinhas("lTertxtInstrucoes", Instrucoes());
  DefinirLinhas("lTertxtOrientacoesBanco", OrientacoesBanco());
  TRLBarcode& barras = Como<TRLBarcode>("lTertxtCodBarras");
  // The printed width goes in as well; the other layouts here leave it to the default.
  ConfigurarBarras(barras, 641);
  // The stub repeats the ficha's values.
  for (const auto& [copia, origem] : {std::pair{"lTertxtDataVencimento2", "lTertxtDataVencimento"},
                                      {"lTertxtCodCedente2", "lTertxtCodCedente"},
                                      {"ltertxtValorDocumento2", "ltertxtValorDocumento"},
                                      {"lTertxtNumeroDocumento2", "lTertxtNumeroDocumento"},
                                      {"lTertxtNossoNumero2", "lTertxtNossoNumero"},
                                      {"lTertxtNomePagador2", "lTertxtNomePagador"},
                                      {"lTertxtCpfCnpjPagador2", "lTertxtCpfCnpjPagador"}})
    Definir(copia, TextoDe(origem));
  // The stub's beneficiary text has no single source field, so it is put together from the name
  // line and the address here.
  DefinirLinhas("lTerMemoCedente", {LinhaCedente() + " " + EnderecoCedenteEspacado()});
}

}  // namespace vero::boleto
