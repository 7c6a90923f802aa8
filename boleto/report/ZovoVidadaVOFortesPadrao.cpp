// The standard boleto report: payer's receipt above the ficha de
// compensação, with a delivery receipt, a second delivery receipt or the PIX
// block above them as the layout asks.

#include "boleto/core/VidoZizave.h"
#include "boleto/report/ZovoVidadaVOFortes.h"
#include "boleto/report/ZovoVidadaVOFortesDesenho.h"
#include "boleto/report/ZovoVidadaVOFortesFr.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto {

using namespace vero::documents::report;
using desenho::TDesenho;

namespace {

// The receipt's controls and the ficha's controls that copy them.
struct TCopia {
  // Name of the control on the receipt band. RLBand1BeforePrint writes its value, and
  // RLBand2BeforePrint later reads the text back through this name.
  const char* Recibo;
  const char* Ficha;
};
// Row numbers into kCopias, used by Grade to pick control names. The two lists have to keep the
// same order and length: a name inserted here without its row at the same place would shift later
// fields onto their neighbours' controls.
enum : int {
  cImgBanco, cNumeroBanco, cLocalPagto, cDataVencimento, cNomeCedente, cCodigoCedente, cDataDocumento,
  cNumeroDocumento, cEspecieDoc, cAceite, cDataProcessamento, cNossoNumero, cUsoBanco, cCarteira, cEspecie,
  cValorDocumento, cNomePagador, cEndPagador, cCpfCnpjPagador, cNomeSacadorAval, cEndSacadorAval, cInstrucoes,
  cEndCedente,
};
// Serves two steps: Grade names the controls of both grids from it, and RLBand2BeforePrint walks
// it to copy the receipt into the ficha. The pairs are spelt out because the names do not follow
// one suffix rule, as in lblLocalPagto and txtLocalPagamento3. A field placed in Grade without a
// row here has to be filled by its own code.
constexpr TCopia kCopias[] = {
    {"imgBanco2", "imgBanco3"},
    {"txtNumeroBanco2", "txtNumeroBanco3"},
    {"lblLocalPagto", "txtLocalPagamento3"},
    {"txtDataVencimento2", "txtDataVencimento3"},
    {"txtNomeCedente2", "txtNomeCedente3"},
    {"txtCodigoCedente2", "txtCodigoCedente3"},
    {"txtDataDocumento2", "txtDataDocumento3"},
    {"txtNumeroDocumento2", "txtNumeroDocumento3"},
    {"txtEspecieDoc2", "txtEspecieDoc3"},
    {"txtAceite2", "txtAceite3"},
    {"txtDataProcessamento2", "txtDataProcessamento3"},
    {"txtNossoNumero2", "txtNossoNumero3"},
    {"txtUsoBanco2", "txtUsoBanco3"},
    {"txtCarteira2", "txtCarteira3"},
    {"txtEspecie2", "txtEspecie3"},
    {"txtValorDocumento2", "txtValorDocumento3"},
    {"txtNomePagador2", "txtNomePagador3"},
    {"txtEndPagador2", "txtEndPagador3"},
    {"txtCpfCnpjPagador2", "txtCpfCnpjPagador3"},
    {"txtNomeSacadorAval2", "txtNomeSacadorAval3"},
    {"txtEndSacadorAval2", "txtEndSacadorAval3"},
    {"txtInstrucoes2", "txtInstrucoes3"},
    {"txtEndCedente", "txtEndCedente1"},
};

// Receipt (ficha = false) or ficha: the same grid, the ficha with the CIP
// box, the QR code and the barcode.
void Grade(TDesenho& d, bool ficha) {
  // Chooses the column of kCopias for the band being drawn: n(cLocalPagto) is "lblLocalPagto" on
  // the receipt and "txtLocalPagamento3" on the ficha. Controls are found by name across the whole
  // form, so the two grids cannot share one.
  auto n = [ficha](int i) { return std::string(ficha ? kCopias[i].Ficha : kCopias[i].Recibo); };
  // The left edge and the width of the right-hand column. Together they give 574 + 172 = 746, the
  // width of the cut lines under the bands, so a change to one needs the other adjusted.
  const double direita = 574, largura = 172;
  d.Imagem(n(cImgBanco), 0, 0, 179, 38);
  d.LinhaV(181, 4, 34);
  d.Texto(n(cNumeroBanco), 182, 2, 80, 30, true, TRLAlignment::taCenter);
  d.LinhaV(263, 4, 34);
  if (ficha)
    d.Texto("txtLinhaDigitavel", 266, 14, 488, 17, true, TRLAlignment::taRightJustify);
  else
    d.Legenda(266, 14, 480, "Recibo do Pagador", 16, true, TRLAlignment::taRightJustify);

  d.Quadro(0, 40, direita, 30);
  d.Legenda(2, 41, 300, "Local de Pagamento");
  d.Memo(n(cLocalPagto), 2, 51, direita - 4, 18, 9);
  d.Campo(n(cDataVencimento), "Vencimento", direita, 40, largura, 30, 10, true, TRLAlignment::taRightJustify);

  d.Quadro(0, 70, direita, 40);
  d.Legenda(2, 71, 300, "Beneficiário");
  d.Texto(n(cNomeCedente), 2, 80, direita - 4, 9);
  d.Memo(n(cEndCedente), 2, 94, direita - 4, 15, 8);
  d.Campo(n(cCodigoCedente), "Agência / Código Beneficiário", direita, 70, largura, 40, 9, false,
          TRLAlignment::taRightJustify);

  // The five boxes left of the right-hand column have to fill it exactly: 110 + 130 + 80 + 60 +
  // 194 = 574. Widening one means taking the same amount from another.
  d.Campo(n(cDataDocumento), "Data do Documento", 0, 110, 110, 26);
  d.Campo(n(cNumeroDocumento), ficha ? "Número do Documento" : "Numero do Documento", 110, 110, 130, 26);
  d.Campo(n(cEspecieDoc), ficha ? "Espécie Doc." : "Especie Doc.", 240, 110, 80, 26);
  d.Campo(n(cAceite), "Aceite", 320, 110, 60, 26);
  d.Campo(n(cDataProcessamento), "Data do Processamento", 380, 110, 194, 26);
  d.Campo(n(cNossoNumero), "Nosso Número", direita, 110, largura, 26, 9, false, TRLAlignment::taRightJustify);

  // Same rule for this row: 90 + 50 + 80 + 80 + 140 + 134 = 574.
  d.Campo(n(cUsoBanco), "Uso do Banco", 0, 136, 90, 26);
  if (ficha) {
    // Only the ficha's box and labels carry names, so code can reach them there; the receipt draws
    // a bare box to keep the columns aligned. txtCIP1 has no row in kCopias: RLBand1BeforePrint
    // writes it directly although it stands on the ficha.
    d.Quadro(90, 136, 50, 26, "rlCIP1");
    d.Texto("lblCIP1", 92, 137, 46, 8).Caption = "CIP";
    d.Texto("txtCIP1", 92, 148, 46, 9);
  } else {
    d.Quadro(90, 136, 50, 26);
  }
  d.Campo(n(cCarteira), "Carteira", 140, 136, 80, 26);
  d.Campo(n(cEspecie), ficha ? "Espécie Moeda" : "Especie", 220, 136, 80, 26);
  d.Campo(ficha ? "txtQuantidade3" : "txtQuantidade2", "Quantidade", 300, 136, 140, 26);
  d.Campo(ficha ? "txtValorMoeda3" : "txtValorMoeda2", "Valor", 440, 136, 134, 26);
  d.Campo(n(cValorDocumento), "( = ) Valor do Documento", direita, 136, largura, 26, 10, true,
          TRLAlignment::taRightJustify);

  d.Quadro(0, 162, direita, 130);
  d.Memo("", 2, 163, direita - 4, 11, 8).Lines = {"Instruções (Texto de responsabilidade do beneficiário.)"};
  // The memo stops at 2 + 454 = 456, which leaves the ficha's QR code its place from 474 to 564
  // inside the box that ends at 574. The receipt keeps the same width although it has no code
  // there.
  d.Memo(n(cInstrucoes), 2, 176, 454, 95, 9);
  if (ficha) d.QR("imgQrCodePixLayoutBoleto", 474, 176, 90, 90);
  // The right-hand boxes beside the instructions; "Outros Acrescimos" has
  // no value label and the reference label stays hidden.
  struct TCaixa {
    const char* Legenda;
    const char* Nome;
  };
  // Base names of the value labels; the loop appends "3" for the ficha and "2" for the receipt, so
  // "txtDesconto" becomes txtDesconto3 or txtDesconto2.
  constexpr TCaixa caixas[] = {{"( - ) Desconto", "txtDesconto"},
                               {"( - ) Outras Deducoes / Abatimento", "txtReferencia"},
                               {"( + ) Mora / Multa / Juros", "txtMoraMulta"},
                               {"( + ) Outros Acrescimos", ""},
                               {"( = ) Valor Cobrado", "txtValorCobrado"}};
  // Five boxes of 26 take 130, the height of the instructions box, so the column runs from 162 to
  // 292, where the payer's box begins. A sixth box would overlap it.
  for (int i = 0; i < 5; ++i) {
    // An empty base name has to stay empty. With the suffix added it would become a control called
    // "2" or "3".
    const std::string nome = *caixas[i].Nome == '\0' ? std::string() : caixas[i].Nome + std::string(ficha ? "3" : "2");
    TRLLabel& v =
        d.Campo(nome, caixas[i].Legenda, direita, 162 + 26 * i, largura, 26, 9, false, TRLAlignment::taRightJustify);
    if (i == 1) v.Visible = false;
  }

  d.Quadro(0, 292, direita + largura, 64);
  d.Legenda(2, 294, 46, ficha ? "Pagador" : "Pagador:");
  d.Texto(n(cNomePagador), 50, 293, 520, 9, true);
  d.Memo(n(cEndPagador), 50, 306, 520, 24, 8);
  d.Legenda(direita + 2, 294, 100, "CPF / CNPJ");
  d.Texto(n(cCpfCnpjPagador), direita + 2, 304, largura - 4, 9);
  d.Legenda(direita + 2, 318, 100, "Código de Baixa");
  d.Texto(ficha ? "txtCodigoBaixa3" : "txtCodigoBaixa2", direita + 2, 328, largura - 4, 9);
  d.Legenda(2, 333, 46, "Beneficiário");
  d.Legenda(2, 343, 46, "Final:");
  d.Texto(n(cNomeSacadorAval), 50, 333, 520, 8);
  d.Texto(n(cEndSacadorAval), 50, 343, 520, 8);
}

}  // namespace

// Builds the five bands once, then ties each to its handler. The handlers find controls by the
// names given here, so renaming one means changing its handler too, or Controle raises while
// printing. Positions are relative to the band, and the order of the AddBand calls matters because
// the ficha takes its values from the receipt.
void TZovoVidadaVOFortesFr::CriarLayoutBoleto() {
  TRLReport& r = LayoutBoleto;
  r.PageSetup.PaperSize = TRLPaperSize::fpA4;

  // The delivery receipt that also shows the typed line and the addresses. Its cut line at 198
  // lies just inside the band height of 203; content added below has to raise both.
  TRLBand& entrega2 = r.AddBand("rlbndComprovanteEntrega2", TRLBandType::btDetail, 203);
  {
    TDesenho d(entrega2);
    d.Imagem("imgBanco5", 0, 0, 150, 38);
    d.Texto("txtNumeroBanco5", 152, 6, 80, 24, true, TRLAlignment::taCenter);
    d.Legenda(236, 2, 200, "Comprovante de Entrega", 10, true);
    d.Texto("txtLinhaDigitavelComprovanteRec", 236, 18, 510, 14, true, TRLAlignment::taRightJustify);
    d.Quadro(0, 40, 440, 44);
    d.Legenda(2, 41, 200, "Beneficiário");
    d.Memo("rlmCedente5", 2, 52, 436, 30, 8);
    // Two columns of 153 beside the 440 wide box reach the full width: 440 + 153 + 153 = 746.
    d.Campo("txtDataVencimento5", "Vencimento", 440, 40, 153, 22);
    d.Campo("txtCodigoCedente5", "Agencia / Codigo Beneficiário", 593, 40, 153, 22);
    d.Campo("txtNossoNumero5", "Nosso Número", 440, 62, 153, 22);
    d.Campo("txtValorDocumento5", "Valor do Documento", 593, 62, 153, 22, 9, true, TRLAlignment::taRightJustify);
    d.Campo("txtDataDocumento5", "Data do Documento", 0, 84, 110, 24);
    d.Campo("txtNumeroDocumento5", "Número do Documento", 110, 84, 130, 24);
    d.Campo("txtEspecie5", "Espécie", 240, 84, 60, 24);
    d.Campo("txtDataProcessamento5", "Data do Processamento", 300, 84, 140, 24);
    d.Campo("txtDesconto4", "( - ) Desconto / Abatimento", 440, 84, 153, 24);
    d.Campo("txtMoraMulta5", "( + ) Mora / Multa / Juros", 593, 84, 153, 24);
    d.Quadro(0, 108, 440, 44);
    d.Legenda(2, 109, 200, "Pagador");
    d.Memo("rlmPagador5", 2, 120, 436, 30, 8);
    d.Campo("", "( + ) Outros Acrescimos", 440, 108, 153, 22);
    d.Campo("txtValorCobrado4", "( = ) Valor Cobrado", 593, 108, 153, 22);
    d.Legenda(2, 156, 120, "Recebemos o Titulo ", 7);
    d.Legenda(2, 166, 120, "com as características acima", 7);
    d.Campo("", "Data", 124, 152, 90, 40);
    d.Campo("", "Assinatura", 214, 152, 226, 40);
    d.Motivos(440, 130, 306, 62, "Motivo de nao entrega. (Para uso da empresa entregadora)", desenho::kMotivosEntrega);
    d.Corte(0, 198, 746);
  }

  // The PIX block. RLBand2BeforePrint looks this band up by its name to decide whether the ficha
  // shows its own QR code, so the name has to match there as well.
  TRLBand& pix = r.AddBand("RLBandPix", TRLBandType::btDetail, 200);
  {
    TDesenho d(pix);
    d.Legenda(0, 2, 500, "Pague esta cobrança com PIX", 14, true);
    d.Texto("txtCedentePix", 0, 24, 550, 13, true);
    d.Texto("txtCNPJCedentePix", 0, 42, 550, 10);
    d.Texto("txtEnderecoPIX", 0, 58, 550, 9);
    d.Legenda(560, 24, 186, "Valor do Documento", 8, false, TRLAlignment::taRightJustify);
    d.Texto("txtValorPix", 560, 36, 186, 19, true, TRLAlignment::taRightJustify);
    // The copy-and-paste text may need several lines, so it gets a memo that ends at 630, clear of
    // the QR code that starts at 650.
    d.Memo("mmoCopiaeCola", 0, 80, 630, 110, 8);
    d.QR("imgQRCodePix", 650, 96, 86, 86);
    d.Corte(0, 194, 746);
  }

  TRLBand& entrega = r.AddBand("RLBand4", TRLBandType::btDetail, 203);
  {
    TDesenho d(entrega);
    d.Imagem("imgBanco4", 0, 0, 150, 38);
    d.Texto("txtNumeroBanco4", 152, 6, 80, 24, true, TRLAlignment::taCenter);
    d.Legenda(236, 12, 300, "Comprovante de Entrega", 14, true);
    d.Imagem("imgLogoEmpresaBoleto", 600, 0, 146, 38);
    d.Campo("txtNomeCedente4", "Beneficiário", 0, 40, 300, 30, 8);
    d.Campo("txtCodigoCedente4", "Agencia / Codigo Beneficiário", 300, 40, 140, 30);
    d.Campo("txtNossoNumero4", "Nosso Número", 0, 70, 150, 30);
    d.Campo("txtNumeroDocumento4", "Número do Documento", 150, 70, 150, 30);
    d.Campo("txtEspecie4", "Espécie", 300, 70, 60, 30);
    d.Campo("txtValorDocumento4", "Valor do Documento", 360, 70, 80, 30, 9, true, TRLAlignment::taRightJustify);
    d.Quadro(0, 100, 300, 30);
    d.Legenda(2, 101, 200, "Local de Pagamento");
    d.Texto("lblLocalPagto4", 2, 112, 296, 8);
    d.Campo("txtDataVencimento4", "Vencimento", 300, 100, 140, 30, 9, true);
    d.Campo("txtNomeSacado4", "Pagador", 0, 130, 440, 30);
    d.Legenda(2, 164, 140, "Recebemos o Titulo ", 7);
    d.Legenda(2, 174, 140, "com as características acima", 7);
    d.Campo("", "Data", 150, 160, 80, 34);
    d.Campo("", "Assinatura", 230, 160, 210, 34);
    d.Motivos(440, 40, 306, 90, "Motivo de nao entrega. (Para uso da empresa entregadora)", desenho::kMotivosEntrega);
    d.Campo("", "Data", 440, 130, 100, 30);
    d.Campo("", "Assinatura", 540, 130, 206, 30);
    d.Campo("txtDataProcessamento4", "Data do Processamento", 440, 160, 306, 34);
    d.Corte(0, 198, 746);
  }

  // Has to come before the ficha's band: RLBand2BeforePrint copies what this band's handler has
  // written for the same title.
  TRLBand& recibo = r.AddBand("RLBand1", TRLBandType::btDetail, 425);
  {
    TDesenho d(recibo);
    Grade(d, false);
    d.Legenda(576, 358, 170, "Autenticação Mecânica");
    // Named, unlike the other lines of this layout, because RLBand1BeforePrint hides it when the
    // bank has no orientation texts below it.
    d.LinhaH(140, 366, 480, TRLPenStyle::psSolid, "rlBarraOrientbanco");
    d.Memo("txtOrientacoesBanco", 140, 370, 480, 36, 8, false, TRLAlignment::taCenter);
    d.Texto("txtSwHousePadrao", 0, 408, 500, 7);
    d.Corte(0, 419, 746);
  }

  TRLBand& ficha = r.AddBand("RLBand2", TRLBandType::btDetail, 413);
  {
    TDesenho d(ficha);
    Grade(d, true);
    d.Legenda(440, 358, 306, "Autenticação Mecânica - Ficha de Compensação", 8, false, TRLAlignment::taRightJustify);
    d.Barras("imgCodigoBarra", 5, 358, 414, 50);
  }

  // The handlers take neither the band nor the print flag; they reach their controls through the
  // form. Each lambda holds this, which stays valid because the form can be neither copied nor
  // assigned.
  entrega2.BeforePrint = [this](TRLBand&, bool&) { rlbndComprovanteEntrega2BeforePrint(); };
  pix.BeforePrint = [this](TRLBand&, bool&) { RLBandPixBeforePrint(); };
  entrega.BeforePrint = [this](TRLBand&, bool&) { RLBand4BeforePrint(); };
  recibo.BeforePrint = [this](TRLBand&, bool&) { RLBand1BeforePrint(); };
  ficha.BeforePrint = [this](TRLBand&, bool&) { RLBand2BeforePrint(); };
  Iterar(r, {"txtSwHousePadrao"});
}

// Fills the delivery receipt straight from the value recipes. It cannot borrow from the payer's
// receipt as the ficha does, since this band comes earlier in the report.
void TZovoVidadaVOFortesFr::RLBand4BeforePrint() {
  TVozuTitulo* t = TituloAtual();
  LogoBanco(Como<TRLImage>("imgBanco4"));
  Definir({{"txtNumeroBanco4", CodigoBanco()},
           {"lblLocalPagto4", t->LocalPagamento},
           {"txtDataVencimento4", Vencimento()},
           {"txtNomeCedente4", LinhaCedente()},
           {"txtCodigoCedente4", CodigoBeneficiario()},
           {"txtNumeroDocumento4", t->NumeroDocumento},
           {"txtDataProcessamento4", DataProcessamento()},
           {"txtNossoNumero4", NossoNumero()},
           {"txtEspecie4", "R$"},
           {"txtValorDocumento4", Valor(",0.00")},
           {"txtNomeSacado4", t->Sacado()->NomeSacado}});
  LogoEmpresa(Como<TRLImage>("imgLogoEmpresaBoleto"));
}

// Works like RLBand4BeforePrint, from the recipes alone, and adds the typed line, the document
// date and the two address memos.
void TZovoVidadaVOFortesFr::rlbndComprovanteEntrega2BeforePrint() {
  TVozuTitulo* t = TituloAtual();
  const TVozuCedente* c = fImpressora->VidoZizave()->Cedente();
  const TVozuSacado* s = t->Sacado();
  LogoBanco(Como<TRLImage>("imgBanco5"));
  Definir({{"txtLinhaDigitavelComprovanteRec", LinhaDigitavel()},
           {"txtNumeroBanco5", CodigoBanco()},
           {"txtDataVencimento5", Vencimento()},
           {"txtCodigoCedente5", CodigoBeneficiario()},
           {"txtNumeroDocumento5", t->NumeroDocumento},
           {"txtDataDocumento5", Data(t->DataDocumento)},
           {"txtDataProcessamento5", DataProcessamento()},
           {"txtNossoNumero5", NossoNumero()},
           {"txtEspecie5", "R$"},
           {"txtValorDocumento5", Valor(",0.00")}});
  // Two lines: the assignor, then the address joined in one string, for instance "Rua A 10 - Sala
  // 2 Centro, Campinas / SP - 13010-000".
  DefinirLinhas("rlmCedente5", {LinhaCedente(), c->Logradouro + " " + c->NumeroRes + " - " + c->Complemento + " " +
                                                    c->Bairro + ", " + c->Cidade + " / " + c->UF + " - " + c->CEP});
  DefinirLinhas("rlmPagador5",
                {s->NomeSacado + " - " + (s->CNPJCPF.size() > 11 ? "CNPJ: " : "CPF: ") + CPFCNPJPagador(),
                 EnderecoPagador()});
}

void TZovoVidadaVOFortesFr::RLBandPixBeforePrint() {
  TVozuTitulo* t = TituloAtual();
  const TVozuCedente* c = fImpressora->VidoZizave()->Cedente();
  // A copy, so that the upper-casing touches only the printed text and not the assignor's record.
  // Only the letters a to z are changed; the bytes of accented letters pass through as they are.
  std::string nome = c->Nome;
  for (char& ch : nome)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  Definir({{"txtCedentePix", nome},
           {"txtCNPJCedentePix", c->CNPJCPF()},
           {"txtEnderecoPIX", EnderecoCedenteCEP()},
           {"txtValorPix", Valor(",R$ 0.00")}});
  const std::string& emv = t->GetQrCode()->emv;
  // Set for every title and in both directions, because the control lives as long as the form: a
  // memo hidden for a title without a payment text has to come back for the next one that has it.
  Mostrar("mmoCopiaeCola", !emv.empty());
  Definir("mmoCopiaeCola", emv);
  QRCodePIX(Como<TRLQRCode>("imgQRCodePix"));
}

// Fills the payer's receipt and, through it, most of the ficha. A value changed here therefore
// also changes on the ficha, while the bar code and the typed line are computed by
// RLBand2BeforePrint itself.
void TZovoVidadaVOFortesFr::RLBand1BeforePrint() {
  TVozuTitulo* t = TituloAtual();
  const std::string nossoNumero = NossoNumero();
  const std::string codigoCedente = CodigoBeneficiario();
  const std::string carteira = CarteiraImpressa();
  // A reference to the list the form owns. Instrucoes rebuilds that list for the current title, so
  // it is called once here and the result goes to the memo below.
  const std::vector<std::string>& instrucoes = Instrucoes();
  LogoBanco(Como<TRLImage>("imgBanco2"));
  // Due date and amount come from the stored recipes, not from the plain ones the delivery
  // receipts use. The guarantor fields are written even when there is none: the empty text wipes
  // what the previous title left in the same controls.
  Definir({{"txtNumeroBanco2", CodigoBanco()},
           {"lblLocalPagto", t->LocalPagamento},
           {"txtDataVencimento2", VencimentoGuardado()},
           {"txtNomeCedente2", LinhaCedente()},
           {"txtCodigoCedente2", codigoCedente},
           {"txtDataDocumento2", Data(t->DataDocumento)},
           {"txtNumeroDocumento2", t->NumeroDocumento},
           {"txtEspecieDoc2", t->EspecieDoc},
           {"txtAceite2", AceiteImpresso()},
           {"txtDataProcessamento2", DataProcessamento()},
           {"txtNossoNumero2", nossoNumero},
           {"txtUsoBanco2", t->UsoBanco},
           {"txtCarteira2", carteira},
           {"txtEspecie2", EspecieMoeda()},
           {"txtValorDocumento2", ValorGuardado(",0.00")},
           {"txtNomePagador2", t->Sacado()->NomeSacado},
           {"txtEndPagador2", EnderecoPagador()},
           {"txtCpfCnpjPagador2", CPFCNPJPagador()},
           {"txtNomeSacadorAval2", TemAvalista() ? LinhaAvalista() : std::string()},
           {"txtEndSacadorAval2", TemAvalista() ? EnderecoAvalista() : std::string()},
           {"txtEndCedente", EnderecoCedenteFone()},
           {"txtCIP1", fImpressora->VidoZizave()->Banco()->CIP}});
  DefinirLinhas("txtInstrucoes2", instrucoes);
  DefinirLinhas("txtOrientacoesBanco", OrientacoesBanco());
  Mostrar("rlBarraOrientbanco", !OrientacoesBanco().empty());
}

// Completes the ficha with copies of the receipt's texts plus the bar code, the typed line and the
// QR code. It relies on RLBand1BeforePrint having run for this same title; otherwise the copies
// would hold whatever the receipt's controls held before.
void TZovoVidadaVOFortesFr::RLBand2BeforePrint() {
  const std::string barras = CodigoBarras();
  const std::string linha = LinhaDigitavel();
  // The receipt printed first for this title: its values are the ficha's.
  for (const TCopia& c : kCopias) {
    // An image has no text to copy, so the logo is loaded again into the ficha's own control. The
    // type of the receipt's control decides, which lets the table mix both kinds without a flag.
    if (dynamic_cast<TRLImage*>(&Controle(c.Recibo)) != nullptr) {
      LogoBanco(Como<TRLImage>(c.Ficha));
    } else {
      Definir(c.Ficha, TextoDe(c.Recibo));
    }
  }
  TRLBarcode& codigo = Como<TRLBarcode>("imgCodigoBarra");
  ConfigurarBarras(codigo);
  codigo.Caption = barras;
  Definir("txtLinhaDigitavel", linha);
  // With the PIX block shown the code prints there only.
  bool pixVisivel = false;
  // The band's visibility is read for each title instead of being assumed, since the optional
  // bands are switched elsewhere in the form. If no band has this name the flag stays false and
  // the ficha shows its code.
  for (const auto& b : LayoutBoleto.Bands())
    if (b->Name == "RLBandPix") pixVisivel = b->Visible;
  TRLQRCode& qr = Como<TRLQRCode>("imgQrCodePixLayoutBoleto");
  // Hidden explicitly, because the control may still be visible from an earlier title. In the
  // other branch QRCodePIX fills the control.
  if (pixVisivel)
    qr.Visible = false;
  else
    QRCodePIX(qr);
}

}  // namespace vero::boleto
