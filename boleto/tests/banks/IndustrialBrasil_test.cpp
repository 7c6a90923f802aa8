// Banco Industrial do Brasil (604): the modulo-10 nosso-número digit, the
// free field and the barcode judged by the external validator, the printed
// fields and their refusal, the CNAB 400 records position by position
// (detail, guarantor, invoices), the refused CNAB 240 remittance, the
// return read field by field with its reasons, and the occurrence texts.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using vero::foundation::PadRight;

// gtest builds a new fixture object for each test, so the bank choice, the assignor and the list
// of titles in boleto start afresh and no test depends on what another left behind. A test either
// drives the whole component through boleto or calls the bank object directly through Banco().
class IndustrialBrasil : public ::testing::Test {
 protected:
  // These values come back in the expected texts: branch 1 with digit 5 prints as 00015, Operacao
  // 1234 fills seven places of the free field as 0001234, and IB77 is the code that the return's
  // detail lines must carry. Changing one of them means changing those expectations too.
  IndustrialBrasil() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoIndustrialBrasil);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1");
    c->AgenciaDigito = "5";
    c->SetConta("998877");
    c->ContaDigito = "1";
    c->CodigoCedente = "IB77";
    c->Operacao = "1234";
  }
  TVozuBancoClass& Banco() { return *boleto.Banco()->BancoClass(); }
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    return TituloTeste(boleto, carteira, nossoNumero);
  }
  std::vector<std::string> Remessa(L layout = L::c400) {
    return Linhas(RemessaEmTexto(boleto, layout, "industrial.rem", 3));
  }
  TVidoZizave boleto;
};

TEST_F(IndustrialBrasil, BancoDigitoEImpressos) {
  EXPECT_EQ(boleto.Banco()->Numero(), 604);
  EXPECT_EQ(boleto.Banco()->Digito(), 1);
  EXPECT_EQ(boleto.Banco()->Nome(), "BCO INDUSTRIAL");
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoIndustrialBrasil).Classe, "TVozuBancoIndustrialBrasil");
  EXPECT_EQ(Banco().DefineLocalPagamento(), "Pagavel em qualquer banco até o vencimento.");
  // 0001 110 0000000123: weighted sum 14, digit 6.
  TVozuTitulo* t = Titulo("110", "123");
  // Weights 2 and 1 alternate from the right: 3x2 + 2x1 + 1x2 give 10 for the number, 0x2 + 1x1 +
  // 1x2 give 3 for carteira 110, and 1x1 gives 1 for branch 0001. The total is 14, and 20 - 14 is
  // 6.
  EXPECT_EQ(Banco().DigitoNossoNumero(t), "6");
  EXPECT_EQ(Banco().FormataNossoNumero(t), "00015/110/0000000123-6");
  EXPECT_EQ(Banco().FormataCodigoCedente(t), "00015/IB77");
  // Printing takes a narrower set of carteiras than the barcode does: D and 6 are refused here,
  // while CampoLivreECodigoDeBarras builds accepted codes for both.
  for (const char* carteira : {"D", "6", "112"}) {
    TVozuTitulo* outro = Titulo(carteira, "1");
    EXPECT_EQ(MensagemDoErro([&] { Banco().FormataNossoNumero(outro); }), "Carteira Inválida.\r\nUtilize \"121 ou 110\"")
        << carteira;
  }
}

TEST_F(IndustrialBrasil, CampoLivreECodigoDeBarras) {
  const struct {
    const char* carteira;
    const char* campo;
  } casos[] = {
      // D goes as 110; 6 is held as 006 and goes so.
      {"D", "0001" "110" "0001234" "0000000123"},
      {"6", "0001" "006" "0001234" "0000000123"},
      {"121", "0001" "121" "0001234" "0000000123"},
  };
  for (const auto& c : casos) {
    TVozuTitulo* t = Titulo(c.carteira, "123");
    const std::string barras = Banco().ComporCodigoBarras(t);
    ASSERT_EQ(barras.size(), 44u);
    // The 44 characters are bank and currency (4), the general digit (1), due factor and amount
    // (14) and the free field (25). The table holds the first 24 characters of the free field; its
    // last one, at index 43, is checked apart.
    EXPECT_EQ(barras.substr(0, 4), "6049");
    EXPECT_EQ(barras.substr(19, 24), c.campo);
    // The digit that closes the free field is taken over branch, carteira and number. Operacao
    // stands between carteira and number in the barcode but stays out of the sum.
    EXPECT_EQ(barras[43], Modulo10("0001" + t->Carteira() + "0000000123")) << c.carteira;
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
    // Both forms go to the validator in one call, and the verdicts come back in the order sent, so
    // the entry that differs tells whether the barcode or the typed line was refused.
    EXPECT_EQ(JulgarBoletos({barras, Banco().ComporLinhaDigitavel(barras, t)}),
              (std::vector<std::string>{"ok", "ok"}))
        << barras;
  }
}

TEST_F(IndustrialBrasil, Remessa400PosicaoAPosicao) {
  TVozuTitulo* a = Titulo("110", "123");
  a->SeuNumero = "seu-1";
  a->NumeroDocumento = "doc1";
  a->EspecieDoc = "dm";
  // With MultaValorFixo set, the detail carries code 1 and an amount from position 90: 10 percent
  // of 200.00 is 20.00, written as 0000000002000 cents. Title b, where the test does not set the
  // flag, goes with code 2.
  a->PercentualMulta = 10;
  a->MultaValorFixo = true;
  a->SetValorDocumento(Currency::FromDouble(200));
  a->DataDocumento = EncodeDate(2025, 2, 20);
  // 0.125 lies exactly halfway between 12 and 13 cents. The field at position 161 must hold 12, so
  // a change to rounding half up would show here.
  a->ValorMoraJuros = 0.125;
  // The payer is given with accents, mixed case and punctuation on purpose: the record must hold
  // JOSE CONCEICAO, the CPF as 14 bare digits and the CEP as 29000000. Accents have to go before
  // the padding, as they take two bytes in UTF-8 and would shift the columns after them.
  TVozuSacado* s = a->Sacado();
  s->Pessoa = TVozuPessoa::pFisica;
  s->CNPJCPF = "123.456.789-09";
  s->NomeSacado = "José Conceição";
  s->Logradouro = "Praça";
  s->Numero = "1";
  s->CEP = "29000-000";
  s->Cidade = "Vitória";
  s->UF = "ES";
  // A guarantor changes two things: a type 5 record follows the detail, and the detail itself
  // opens with 04 and the guarantor's CNPJ. Title b has no such record, and its detail opens with
  // 02 after the type.
  TVozuSacadoAvalista* g = s->SacadoAvalista();
  g->Pessoa = TVozuPessoa::pJuridica;
  g->NomeAvalista = "Avalista";
  g->CNPJCPF = "11.222.333/0001-81";
  g->Logradouro = "Av. São João";
  g->Numero = "9";
  g->CEP = "01000-000";
  g->Cidade = "São Paulo";
  g->UF = "SP";
  // One invoice record has room for three blocks of 80 characters, at positions 2, 82 and 162.
  // Four is the smallest count that spills into a second record, which also shows how the two
  // blocks left over are filled.
  for (int i = 1; i <= 4; ++i) {
    TVozuDadosNFe* n = a->CriarNFeNaLista();
    n->NumNFe = "nf" + std::to_string(i);
    n->ValorNFe = Currency::FromDouble(i);
    n->EmissaoNFe = EncodeDate(2025, 1, i);
    n->ChaveNFe = std::to_string(i);
  }
  TVozuTitulo* b = Titulo("004", "7");
  b->PercentualMulta = 2;
  // The 5 days come out as 05 at positions 392 and 393, followed by a 0. Title a, with no days set
  // here, has 000 in the same place.
  b->SetDiasDeProtesto(5);
  const std::vector<std::string> r = Remessa();
  // Header, a's detail, guarantor and two invoice records, b's detail, trailer.
  ASSERT_EQ(r.size(), 7u);
  // Each entry is a start position counted from 1, a width and the expected text. The date at 95
  // is the day of the run, so it is computed instead of written out.
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA       "},
                   {27, 20, "IB77                "},
                   {77, 18, "604BCO INDUSTRIAL "},
                   {95, 6, Hoje("ddmmyy")},
                   {395, 6, "000001"}},
                  "header");
  ConferePosicoes(r[1], 400,
                  {{1, 17, "104" "11222333000181"},
                   {18, 20, "IB77                "},
                   {38, 25, PadRight("SEU-1", 25)},
                   {63, 11, "0000000123" "6"},
                   {74, 16, Brancos(16)},
                   {90, 16, "1" "0000000002000" "01"},
                   {106, 5, "  401"},
                   {111, 10, "DOC1      "},
                   {121, 19, "010325" "0000000020000"},
                   {140, 17, "604" "00000" "DM" "N" "200225"},
                   {157, 4, "1000"},
                   {161, 13, "0000000000012"},
                   {174, 6, "000000"},
                   {219, 16, "01" "00012345678909"},
                   {235, 30, PadRight("JOSE CONCEICAO", 30)},
                   {275, 40, PadRight("PRACA 1 ", 40)},
                   {327, 8, "29000000"},
                   {335, 17, "VITORIA        ES"},
                   {352, 30, Brancos(22) + "AVALISTA"},
                   {382, 13, Brancos(10) + "000"},
                   {395, 6, "000002"}},
                  "detalhe a");
  ConferePosicoes(r[2], 400,
                  {{1, 121, "5" + Brancos(120)},
                   {122, 16, "04" "11222333000181"},
                   {138, 40, PadRight("AV. SAO JOAO 9 ", 40)},
                   {190, 8, "01000000"},
                   {198, 17, "SAO PAULO      SP"},
                   {395, 6, "000003"}},
                  "avalista");
  // An unused block is not all blank: its first 15 characters are spaces and the other 65 are
  // zeros. In the used one the key 4 is padded with zeros to 44 digits, and the number stays in
  // lower case, unlike the texts of the detail.
  ConferePosicoes(r[4], 400,
                  {{1, 1, "4"},
                   {2, 80, PadRight("nf4", 15) + "0000000000400" + "04012025" + Zeros(43) + "4"},
                   {82, 160, Brancos(15) + Zeros(65) + Brancos(15) + Zeros(65)},
                   {242, 153, Brancos(153)},
                   {395, 6, "000005"}},
                  "nfe 2");
  // Pos takes the first and last position, not a width: 2 to 81 is the whole first block, 15 + 13
  // + 8 + 44 characters.
  EXPECT_EQ(Pos(r[3], 2, 81), PadRight("nf1", 15) + "0000000000100" + "01012025" + Zeros(43) + "1");
  ConferePosicoes(r[5], 400,
                  {{1, 3, "102"},
                   {90, 16, "2" "0000000020000" "01"},
                   {108, 1, "4"},
                   {157, 4, "0000"},
                   {392, 3, "050"},
                   {395, 6, "000006"}},
                  "detalhe b");
  ConferePosicoes(r[6], 400, {{1, 394, "9" + Brancos(393)}, {395, 6, "000007"}}, "trailer");
}

TEST_F(IndustrialBrasil, Remessa240Recusada) {
  Titulo("110", "1");
  boleto.LayoutRemessa = L::c240;
  // The stream is kept outside the lambda so that it can be looked at after the exception: the
  // refusal has to come before a single character is written.
  std::ostringstream saida;
  EXPECT_EQ(MensagemDoErro([&] { boleto.GerarRemessaStream(1, saida); }), "Remessa CNAB240 não disponível para o BCO INDUSTRIAL");
  EXPECT_TRUE(saida.str().empty());
}

// Builds a return line from 400 blanks and a list of start positions with their texts. Fields that
// a test does not name are therefore read as blank, not as missing.
std::string Linha400(std::initializer_list<std::pair<int, std::string>> campos) {
  std::string l(400, ' ');
  for (const auto& [de, texto] : campos) Por(l, de, texto);
  return l;
}

TEST_F(IndustrialBrasil, Retorno400ComMotivos) {
  const std::string h = Linha400({{1, "02RETORNO01COBRANCA"}, {47, "EMPRESA"}, {77, "604"}, {95, "150325"}});
  // Several fields are written as one text where they touch: 203140325DOC-A at 108 is the kind 2,
  // occurrence 03, date 14/03/25 and the document number. 2500AB at 378 is three reason codes of
  // two characters, of which 00 stands for none and is dropped.
  const std::string recusado = Linha400({{1, "102"},
                                         {18, "IB77"},
                                         {38, "SEU-A"},
                                         {63, "0000000123"},
                                         {83, "110"},
                                         {108, "203140325DOC-A"},
                                         {147, "100325" "0000000030000"},
                                         {174, "02"},
                                         {254, "0000000029500" "0000000000042"},
                                         {378, "2500AB"},
                                         {386, "170325"}});
  // This line carries reason 25 as well, but its occurrence is 06, a settlement, so the title must
  // end with an empty list of reasons.
  const std::string liquidado = Linha400({{1, "1"}, {18, "IB77"}, {108, "906"}, {174, "77"}, {378, "25"}});
  std::istringstream entrada(h + "\r\n" + recusado + "\r\n" + liquidado + "\r\n" + liquidado + "\r\n");
  boleto.LerRetorno(entrada);
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 15));
  // The last line is not read, even as a detail.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 2);
  TVozuTitulo* a = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(a->GetNossoNumero(), "0000000123");
  EXPECT_EQ(a->Carteira(), "110");
  EXPECT_EQ(a->CaracTitulo, TVozuCaracTitulo::tcVinculada);
  EXPECT_EQ(a->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(a->DataOcorrencia, EncodeDate(2025, 3, 14));
  // The document number keeps the blanks of its ten-character field; a trim added to the reader
  // would break this.
  EXPECT_EQ(a->NumeroDocumento, PadRight("DOC-A", 10));
  EXPECT_EQ(a->Vencimento(), EncodeDate(2025, 3, 10));
  EXPECT_EQ(a->ValorDocumento(), Currency::FromDouble(300));
  EXPECT_EQ(a->EspecieDoc, "NP");
  EXPECT_EQ(a->ValorRecebido, Currency::FromDouble(295));
  EXPECT_DOUBLE_EQ(a->ValorMoraJuros, 0.42);
  EXPECT_EQ(a->DataCredito, EncodeDate(2025, 3, 17));
  EXPECT_EQ(a->MotivoRejeicaoComando, (std::vector<std::string>{"25", "AB"}));
  EXPECT_EQ(a->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"25 - CNPJ ou CPF do sacado inválido (aceito com restrições)",
                                      "AB - Serviço de \"0\" ou \"5\" e banco cobrador <> zeros"}));
  TVozuTitulo* b = boleto.ListadeBoletos()->GetObject(1);
  EXPECT_EQ(b->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(b->EspecieDoc, "DM") << "an unknown code keeps the title's";
  EXPECT_TRUE(b->MotivoRejeicaoComando.empty());
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
}

TEST_F(IndustrialBrasil, RetornosRecusados) {
  const std::string h = Linha400({{1, "02RETORNO01COBRANCA"}, {77, "604"}, {95, "150325"}});
  const std::string outro = Linha400({{1, "1"}, {18, "OUTRO"}, {108, "1"}});
  boleto.NomeArqRetorno = "ret.txt";
  TVozuBancoClass& b = Banco();
  // The lines after this header also have a wrong assignor code, yet the message is about the
  // bank, so position 77 is judged first.
  EXPECT_EQ(MensagemDoErro([&] { b.ProcessarRetorno400({Linha400({{77, "237"}}), outro, outro}); }),
            "ret.txtnão é um arquivo de retorno do BCO INDUSTRIAL");
  EXPECT_EQ(MensagemDoErro([&] { b.ProcessarRetorno400({h, outro, outro}); }),
            "O Código de cedente do arquivo OUTRO" + Brancos(15) + " não é o mesmo do componente IB77.");
  // A position 108 that is no digit stops the read.
  EXPECT_NE(MensagemDoErro([&] { b.ProcessarRetorno400({h, Linha400({{1, "1"}, {18, "IB77"}, {108, "X"}}), outro}); }), "");
}

TEST_F(IndustrialBrasil, TabelasDeOcorrenciaEMotivos) {
  const struct {
    int codigo;
    T tipo;
    const char* texto;
  } casos[] = {
      {1, T::toRetornoEntradaConfirmadaNaCip, "01-Confirma Entrada Título na CIP"},
      {2, T::toRetornoRegistroConfirmado, "02–Entrada Confirmada"},
      {20, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "19-Confirma Recebimento de Ordem de Protesto"},
      {97, T::toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
      {99, T::toRetornoDebitoMensalTarifasSustacaoProtestos,
       "99-Tarifa Sobre Instruções de Protesto/Sustação – Mês Anterior"},
      {4, T::toTipoOcorrenciaNenhum, "Outras ocorrências"},
  };
  // The text is looked up by type and not by code, so codes that share a type share its text: 97
  // reads as "96, 97 e 98". A code outside the table gives the type for none and the general text.
  for (const auto& c : casos) {
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.tipo) << c.codigo;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(c.tipo), c.texto) << c.codigo;
  }
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoLiquidado), "");
  // A one-digit reason is padded in the text, 8 to 08. An unknown reason such as ZZ still gets a
  // general text where the occurrence has a table of reasons, while a settlement gives an empty
  // one. Texts are compared whole, so the blank that ends reason 36 counts.
  const struct {
    T tipo;
    const char* motivo;
    const char* texto;
  } motivos[] = {
      {T::toRetornoBaixaRejeitada, "8", "08 - Solicitação de baixa para título em float"},
      {T::toRetornoBaixaRejeitada, "9", "09 - Outros motivos"},
      {T::toRetornoInstrucaoRejeitada, "JT", "JT - Título possui Agenda de Protesto/Devolução"},
      {T::toRetornoRegistroRecusado, "36", "36 - Valor de permanência (mora) não numérico "},
      {T::toRetornoRegistroRecusado, "46", "46 - Título enviado fora da faixa de Nosso Número, es1ipulada para o cliente."},
      {T::toRetornoRegistroRecusado, "ZZ", "ZZ - Outros motivos"},
      {T::toRetornoLiquidado, "05", ""},
  };
  for (const auto& m : motivos)
    EXPECT_EQ(Banco().DescricaoMotivoRejeicaoTexto(m.tipo, m.motivo), m.texto) << m.motivo;
  EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(T::toRemessaBaixar), "01") << "the base's";
}

}  // namespace
}  // namespace vero::boleto::teste
