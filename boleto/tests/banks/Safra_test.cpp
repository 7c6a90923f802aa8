// Banco Safra (422) in its own numbering: nosso-número digit, free field
// and barcode, the printed fields, the code tables, the CNAB 240 and CNAB
// 400 records at the bank's positions (written out here, not read through
// the layout's tables) and the returns read from small fixtures.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoSafra.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/banks/ValidadorBoleto.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;

// Splits a remittance at CR LF and leaves out what follows the last line end, so a record that is
// not closed is missed by the size checks. The unnamed namespace keeps this helper apart from the
// one of the same name in SafraBradesco_test.cpp.
std::vector<std::string> Registros(const std::string& texto) {
  std::vector<std::string> linhas;
  for (size_t p = 0; p < texto.size();) {
    const size_t fim = texto.find("\r\n", p);
    if (fim == std::string::npos) break;
    linhas.push_back(texto.substr(p, fim - p));
    p = fim + 2;
  }
  return linhas;
}

// A text blank-filled (or cut) to the width.
std::string Texto(std::string texto, size_t largura) {
  texto.resize(largura, ' ');
  return texto;
}

// Returns the message of what f throws, or a fixed marker when it returns normally. The tables of
// cases below use an empty expected message for success and translate it to this marker.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada lançado)";
}

// Fixture for bank 422 in its own numbering. It leaves the layout open, since both CNAB forms are
// tested, and holds an assignor whose branch and account are shorter than their fields, so the
// zero filling shows in the records.
class Safra : public ::testing::Test {
 protected:
  Safra() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoSafra);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente Vero";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("56789");
    c->ContaDigito = "0";
    // Filled to fourteen digits this is 01234000567890: the branch in five, the account in eight
    // and its digit. The CNAB 400 header carries it at 27, and a return with another code there is
    // refused.
    c->CodigoCedente = "1234000567890";
  }
  // Gives access to members of the bank's own class. The unchecked cast depends on the charge type
  // set in the constructor, and BancoDoSwitch verifies it with a dynamic_cast.
  TVozuBancoSafra& Banco() { return *static_cast<TVozuBancoSafra*>(boleto.Banco()->BancoClass()); }
  // The title most cases start from: 150.75 due 2025-03-10.
  TVozuTitulo* Titulo(const std::string& nossoNumero = "123") {
    // The title is added to the component's list and stays there, so later remittances in the same
    // test include it until the list is cleared.
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("1");
    t->SetNossoNumero(nossoNumero);
    t->NumeroDocumento = "NF10";
    t->SeuNumero = "SEU1";
    t->DataDocumento = EncodeDate(2025, 2, 20);
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(150.75));
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pFisica;
    s->CNPJCPF = "123.456.789-09";
    s->NomeSacado = "Pagador Vero";
    s->Logradouro = "Av Brasil";
    s->Numero = "200";
    s->Bairro = "Centro";
    s->Cidade = "Campinas";
    s->UF = "SP";
    s->CEP = "13010-000";
    return t;
  }
  std::vector<std::string> Remessa(L layout) {
    // The layout stays set after the call. Numbers 5 as file number and the titles now in the list
    // are what the expected records are built from.
    boleto.LayoutRemessa = layout;
    std::ostringstream saida;
    boleto.NomeArqRemessa = "safra.rem";
    boleto.GerarRemessaStream(5, saida);
    return Registros(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Safra, BancoDoSwitch) {
  EXPECT_NE(dynamic_cast<TVozuBancoSafra*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoSafra).Classe, "TVozuBancoSafra");
  EXPECT_EQ(boleto.Banco()->Numero(), 422);
  EXPECT_EQ(boleto.Banco()->Digito(), 7);
  EXPECT_EQ(boleto.Banco()->Nome(), "Banco Safra");
  // There is no corresponding bank here: 422 stands in the barcode and in the files alike. The
  // bank-237 layout answers 422 to the same question.
  EXPECT_EQ(boleto.Banco()->NumeroCorrespondente(), 0);
  EXPECT_EQ(Banco().TamanhoAgencia, 5);
  EXPECT_EQ(Banco().TamanhoConta, 8);
  EXPECT_EQ(Banco().TamanhoCarteira, 1);
  EXPECT_EQ(Banco().TamanhoMaximoNossoNum, 9);
  // The two versions are printed in the CNAB 240 headers, 087 in the file header and 045 in the
  // lot header.
  EXPECT_EQ(Banco().LayoutVersaoArquivo, 87);
  EXPECT_EQ(Banco().LayoutVersaoLote, 45);
  EXPECT_EQ(Titulo("7")->GetNossoNumero(), "000000007");
}

TEST_F(Safra, DigitoDoNossoNumero) {
  struct Caso {
    const char* nosso;
    const char* digito;
  };
  // Weights 2 to 9 from the right; rest 0 gives 1, rest 1 gives 0.
  for (const Caso& k : {Caso{"123456789", "7"}, Caso{"000000000", "1"}, Caso{"000000006", "0"}, Caso{"453", "7"},
                        Caso{"11", "6"}})
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(Titulo(k.nosso)), k.digito) << k.nosso;
}

TEST_F(Safra, CodigoDeBarrasECamposImpressos) {
  TVozuTitulo* t = Titulo("123");
  t->SetVencimento(EncodeDate(2000, 7, 3));  // factor 1000
  t->SetValorDocumento(Currency::FromDouble(10));
  const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
  // After bank, currency, general digit 6, factor 1000 and ten digits of amount, the free field
  // reads 7, branch 01234, account 00056789 with digit 0, number 000000123 and a closing 2.
  EXPECT_EQ(barras, "42296100000000010007012340005678900000001232");
  EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  // The printed number is the nine digits alone, with no check digit after them.
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "000000123");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "01234 / 000567890");

  // No account digit: "0" at 34 and at the end of the printed field; a
  // longer branch keeps its last five.
  boleto.Cedente()->ContaDigito = "";
  boleto.Cedente()->SetAgencia("123456");
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(t).substr(19), "7234560005678900000001232");
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(t), "23456 / 000567890");
}

// The published vectors join branch and branch digit, and add the number's
// digit to an eight-digit nosso número; this layout takes the last five of
// the branch and nine digits without a digit. Fed that way, the barcode
// and line are the published ones.
TEST_F(Safra, VetoresPublicados) {
  // Counts the vectors seen. An empty list would let the loop pass without comparing anything, and
  // the count at the end prevents that.
  int vistos = 0;
  for (const auto& v : VetoresDoBanco("422")) {
    ++vistos;
    const auto& conta = v["account"];
    const auto& e = v["inputs"];
    const std::string id = v["id"];
    const std::string formatado = e["nossoNumeroFormatado"];
    TVozuCedente* c = boleto.Cedente();
    // Branch and branch digit are joined because this layout has a branch of five digits and the
    // vectors give the fifth one separately.
    c->SetAgencia(conta["Agencia"].get<std::string>() + conta["DigitoAgencia"].get<std::string>());
    c->SetConta(conta["Conta"].get<std::string>());
    c->ContaDigito = conta["DigitoConta"].get<std::string>();
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(conta["CarteiraPadrao"].get<std::string>());
    // The number goes in first without its digit, so that DigitoNossoNumero can be checked against
    // the last character of the formatted text. It is set a second time below, with the digit, for
    // the free field.
    t->SetNossoNumero(e["nossoNumero"].get<std::string>());
    // The number's own digit follows the same modulo 11.
    EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), formatado.substr(formatado.size() - 1)) << id;
    // Eight digits plus the check digit give the nine that the free field takes. The order
    // matters: setting this before the check above would compute a digit over a digit.
    t->SetNossoNumero(e["nossoNumero"].get<std::string>() + formatado.substr(formatado.size() - 1));
    const std::string dia = e["anoMesDia"];
    // The date is a text with year, month and day at 0, 5 and 8, with one separator character
    // between them.
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));
    EXPECT_EQ(Banco().ComporCampoLivre(t), v["campo_livre"].get<std::string>()) << id;
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    EXPECT_EQ(barras, v["barcode"].get<std::string>()) << id;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"].get<std::string>()) << id;
    // Printed differently from upstream: nine digits, no dash and digit.
    EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), formatado.substr(0, 8) + formatado.substr(9)) << id;
  }
  // The number of vectors for bank 422. It must be changed together with the vector data.
  EXPECT_EQ(vistos, 9);
}

// The outside validator takes each barcode and line; a digit changed in
// the line is refused, so it judges.
TEST_F(Safra, ValidadorExternoAceitaBarrasELinha) {
  // Barcode and typed line are pushed in turn, so even indexes hold barcodes and odd ones hold
  // lines. Four numbers and three amounts give 24 codes before the altered one.
  std::vector<std::string> codigos;
  for (const char* nosso : {"1", "123", "999999999", "453"}) {
    // The largest amount fills the ten digits reserved for it, and the smallest leaves nine zeros
    // in front of its one cent.
    for (const double valor : {0.01, 150.75, 99999999.99}) {
      TVozuTitulo* t = Titulo(nosso);
      t->SetValorDocumento(Currency::FromDouble(valor));
      const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
      codigos.push_back(barras);
      codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
    }
  }
  std::string errada = codigos[1];
  // Changes one digit of the first line into a neighbouring one, so its length and form stay right
  // and the refusal must come from the digits.
  errada[3] = errada[3] == '9' ? '8' : static_cast<char>(errada[3] + 1);
  codigos.push_back(errada);
  const std::vector<std::string> juizo = JulgarBoletos(codigos);
  ASSERT_EQ(juizo.size(), codigos.size());
  for (size_t i = 0; i + 1 < codigos.size(); ++i) EXPECT_EQ(juizo[i], "ok") << codigos[i];
  EXPECT_EQ(juizo.back(), "falha") << errada;
}

TEST_F(Safra, OcorrenciasDeRetornoNosDoisLayouts) {
  struct Caso {
    int codigo;
    T tipo;
    const char* texto;
  };
  const Caso casos[] = {
      {2, T::toRetornoRegistroConfirmado, "02-ENTRADA CONFIRMADA"},
      {3, T::toRetornoRegistroRecusado, "03-ENTRADA REJEITADA"},
      {6, T::toRetornoLiquidado, "06-LIQUIDAÇÃO NORMAL"},
      {11, T::toRetornoTituloEmSer, "11-TÍTULOS EM SER (PARA ARQUIVO MENSAL)"},
      {18, T::toRetornoAlteracaoUsoCedente, "18-ALTERACAO DE USO DO CEDENTE"},
      {43, T::toRetornoDespesaCartorio, "43-DESPESA DE CARTÓRIO"},
      {45, T::toRetornoDebitoDiretoNaoAutorizado, "45-NÃO ACEITE DO TÍTULO DDA PELO SACADO"},
      {77, T::toRetornoRecebimentoInstrucaoAlterarJuros, "77-ALT. INSTR. COBR. - JUROS"},
  };
  // The same table must answer for both layouts, so every case runs under CNAB 240 and again under
  // CNAB 400.
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const Caso& k : casos) {
      EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(k.codigo), k.tipo) << k.codigo;
      EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(k.tipo), ZerosEsquerda(k.codigo, 2)) << k.codigo;
      EXPECT_EQ(Banco().DescricaoTipoOcorrencia(k.tipo), k.texto) << k.codigo;
    }
    // Code 8 is not known and becomes toRetornoOutrasOcorrencias. A type without a code is written
    // as 02, so going from type to code and back does not restore it.
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(8), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoProtestado), "02");
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(T::toRetornoProtestado), "02-ENTRADA CONFIRMADA");
  }
}

TEST_F(Safra, MotivosSoDaEntradaRejeitada) {
  struct Caso {
    T tipo;
    int motivo;
    const char* texto;
  };
  // Texts are compared exactly, including the separator, which is a bare dash up to 012 and a dash
  // between blanks in the entries listed from 013 on. An occurrence other than the refused entry
  // gives an empty text, even for the unlisted number 100.
  for (const Caso& k : {
           Caso{T::toRetornoRegistroRecusado, 1, "001-MOEDA INVÁLIDA"},
           Caso{T::toRetornoRegistroRecusado, 11, "011-NOSSO NÚMERO FORA DA FAIXA"},
           Caso{T::toRetornoRegistroRecusado, 12, "012-CEP DE CIDADE INEXISTENTE"},
           Caso{T::toRetornoRegistroRecusado, 13, "013 - CEP FORA DE FAIXA DA CIDADE"},
           Caso{T::toRetornoRegistroRecusado, 28, "028 - NOSSO NÚMERO NÃO NUMÉRICO OU ZERADO"},
           Caso{T::toRetornoRegistroRecusado, 29, "029 - NOSSO NÚMERO COM DÍGITO DE CONTROLE ERRADO"},
           Caso{T::toRetornoRegistroRecusado, 63, "063 - Carteira inválida para Cobrança Direta"},
           Caso{T::toRetornoRegistroRecusado, 99, "099 - INCLUSÃO DE TERCEIRA MOEDA INVÁLIDA"},
           Caso{T::toRetornoRegistroRecusado, 115,
                "115 - ESPÉCIE DOC INVÁLIDO PARA MODAL/RAMO DE ATIVIDADE (RESERVADO CTO)"},
           Caso{T::toRetornoRegistroRecusado, 100, "100 - Outros Motivos"},
           Caso{T::toRetornoRegistroRecusado, 0, "000 - Outros Motivos"},
           Caso{T::toRetornoLiquidado, 1, ""},
           Caso{T::toRetornoLiquidado, 100, ""},
       })
    EXPECT_EQ(Banco().DescricaoMotivoRejeicao(k.tipo, k.motivo), k.texto) << k.motivo;
  // The table has a text for each of 1 to 99 and 115, none "Outros Motivos".
  int comTexto = 0;
  // The range passes 115 on purpose of the count: from 100 to 130 just 115 has a text, so 99 + 1 =
  // 100 are found and the rest get the general answer. The three-digit prefix holds for both
  // kinds.
  for (int m = 1; m <= 130; ++m) {
    const std::string texto = Banco().DescricaoMotivoRejeicao(T::toRetornoRegistroRecusado, m);
    EXPECT_EQ(texto.substr(0, 3), ZerosEsquerda(m, 3));
    if (texto.find("Outros Motivos") == std::string::npos) ++comTexto;
  }
  EXPECT_EQ(comTexto, 100);
}

TEST_F(Safra, CodigosDeInstrucaoLidos) {
  struct Caso {
    int codigo;
    T tipo;
  };
  // Codes 3 and 98 have no entry for reading and give toRemessaRegistrar, the same as code 1.
  for (const Caso& k : {Caso{1, T::toRemessaRegistrar}, Caso{2, T::toRemessaBaixar},
                        Caso{4, T::toRemessaConcederAbatimento}, Caso{5, T::toRemessaCancelarAbatimento},
                        Caso{6, T::toRemessaAlterarVencimento}, Caso{7, T::toRemessaAlterarExclusivoCliente},
                        Caso{8, T::toRemessaAlterarNumeroControle}, Caso{9, T::toRemessaProtestar},
                        Caso{10, T::toRemessaNaoProtestar}, Caso{11, T::toRemessaNaoCobrarJurosMora},
                        Caso{16, T::toRemessaCobrarJurosMora}, Caso{31, T::toRemessaAlterarValorTitulo},
                        Caso{3, T::toRemessaRegistrar}, Caso{98, T::toRemessaRegistrar}})
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(k.codigo), k.tipo) << k.codigo;
}

TEST_F(Safra, Remessa240PosicoesDoBanco) {
  TVozuTitulo* t = Titulo();
  t->PercentualMulta = 2;
  t->DataMulta = EncodeDate(2025, 3, 11);
  // Segment R has room for two messages of forty characters. The third is set to show that it
  // stays out: positions 180 to 240 are expected blank.
  t->Mensagem = {"Mensagem um", "Mensagem dois", "Mensagem tres"};
  const std::vector<std::string> r = Remessa(L::c240);
  // Seven records for one title: file header, lot header, segments P, Q and R, lot trailer and
  // file trailer.
  ASSERT_EQ(r.size(), 7u);
  // The account block at 53 is the branch in five, a blank for its digit, the account in twelve,
  // its digit and a blank. File number 5 and version 087 stand together from 158. The list names
  // nothing for 152 to 157.
  ConferePosicoes(r[0], 240,
                  {{1, 17, "42200000" + Brancos(9)},
                   {18, 15, "212345678000195"},
                   {33, 20, Brancos(20)},
                   {53, 20, "01234 0000000567890 "},
                   {73, 30, Texto("CEDENTE VERO", 30)},
                   {103, 30, Texto("BANCO SAFRA S/A", 30)},
                   {133, 11, Brancos(10) + "1"},
                   {144, 8, Hoje("ddmmyyyy")},
                   {158, 14, "00000508701600"},
                   {172, 69, Brancos(69)}},
                  "header de arquivo");
  // Position 14 holds the lot version 045. The assignor's block is the one of the file header
  // moved by one, and the file number is written here with eight digits.
  ConferePosicoes(r[1], 240,
                  {{1, 18, "42200011R01  045 2"},
                   {19, 15, "012345678000195"},
                   {34, 20, Brancos(20)},
                   {54, 20, "01234 0000000567890 "},
                   {74, 30, Texto("CEDENTE VERO", 30)},
                   {104, 80, Brancos(80)},
                   {184, 8, "00000005"},
                   {192, 8, Hoje("ddmmyyyy")},
                   {200, 8, "00000000"},
                   {208, 33, Brancos(33)}},
                  "header de lote");
  // Unlike the headers, segment P does give the branch digit, the 5 at position 23. Without
  // interest, discount or protest data their codes are 3, 0 and 3, followed by zeros.
  ConferePosicoes(r[2], 240,
                  {{1, 17, "4220001300001P 01"},
                   {18, 20, "0123450000000567890 "},
                   {38, 20, "000000123" + Brancos(11)},
                   {58, 5, "12112"},
                   {63, 15, "NF10" + Brancos(11)},
                   {78, 23, "10032025" "000000000015075"},
                   {101, 9, "01234 02N"},
                   {110, 8, "20022025"},
                   {118, 24, "3" "00000000" + Zeros(15)},
                   {142, 9, "0" "00000000"},
                   {151, 45, Zeros(45)},
                   {196, 25, "SEU1" + Brancos(21)},
                   {221, 20, "300 000" "09" "0000000000 "}},
                  "segmento P");
  // The payer keeps the case of the source here, while the headers raise the assignor. The number
  // is repeated at 213, after the bank number 422.
  ConferePosicoes(r[3], 240,
                  {{1, 17, "4220001300002Q 01"},
                   {18, 16, "1000012345678909"},
                   {34, 40, Texto("Pagador Vero", 40)},
                   {74, 40, Texto("Av Brasil 200 ", 40)},
                   {114, 15, Texto("Centro", 15)},
                   {129, 8, "13010000"},
                   {137, 17, Texto("Campinas", 15) + "SP"},
                   {154, 16, "0" + Zeros(15)},
                   {170, 40, Brancos(40)},
                   {210, 23, "422000000123" + Brancos(11)},
                   {233, 8, Brancos(8)}},
                  "segmento Q");
  // The fine has code 2, its own date and the rate with two decimals, so 2 percent is written as
  // 200.
  ConferePosicoes(r[4], 240,
                  {{1, 17, "4220001300003R 01"},
                   {18, 48, "0" + Zeros(8) + Zeros(15) + "0" + Zeros(8) + Zeros(15)},
                   {66, 24, "2" "11032025" "000000000000200"},
                   {90, 10, Brancos(10)},
                   {100, 80, Texto("Mensagem um", 40) + Texto("Mensagem dois", 40)},
                   {180, 61, Brancos(61)}},
                  "segmento R");
  // The lot counts five records, which are its header, three segments and its trailer. Then come
  // one title and the total in seventeen digits.
  ConferePosicoes(r[5], 240,
                  {{1, 17, "42200015" + Brancos(9)},
                   {18, 29, "000005" "000001" "00000000000015075"},
                   {47, 69, Zeros(69)},
                   {116, 125, Brancos(125)}},
                  "trailer de lote");
  ConferePosicoes(r[6], 240, {{1, 35, "42299999" + Brancos(9) + "000001" "000007" "000000"}, {36, 205, Brancos(205)}},
                  "trailer de arquivo");
  // Writing the file changes the title itself: Instrucao1 was not set by this test and is 3
  // afterwards. A second remittance of the same title starts from that value.
  EXPECT_EQ(t->Instrucao1, "3") << "sem protesto a instrução fica 3";
}

TEST_F(Safra, Remessa240TotaisDoLoteEMovimentos) {
  Titulo("1")->SetValorDocumento(Currency::FromDouble(10));
  Titulo("2")->SetValorDocumento(Currency::FromDouble(5.5));
  std::vector<std::string> r = Remessa(L::c240);
  ASSERT_EQ(r.size(), 10u);
  // Eight records in the lot are its two ends and three segments for each of two titles. The total
  // is 10.00 + 5.50 = 15.50.
  EXPECT_EQ(Pos(r[8], 18, 46), "000008" "000002" "00000000000001550");
  EXPECT_EQ(Pos(r[9], 24, 29), "000010");
  // Records 2 to 7 are the segments. Their sequence runs on through both titles, 1 to 6, and does
  // not start again at the second one.
  for (size_t i = 2; i < 8; ++i)
    EXPECT_EQ(Pos(r[i], 9, 14), ZerosEsquerda(static_cast<int64_t>(i - 1), 5) + "PQRPQR"[i - 2]);

  // Any other movement writes segment P alone; a second file counts again from 1.
  boleto.ListadeBoletos()->GetObject(0)->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar;
  boleto.ListadeBoletos()->GetObject(1)->OcorrenciaOriginal()->Tipo = T::toRemessaNaoProtestar;
  r = Remessa(L::c240);
  // Two headers, one segment P for each title and two trailers. The four records counted in the
  // lot are the two P segments with the lot's header and trailer.
  ASSERT_EQ(r.size(), 6u);
  EXPECT_EQ(Pos(r[2], 9, 17), "00001P 02");
  EXPECT_EQ(Pos(r[3], 9, 17), "00002P 98");
  EXPECT_EQ(Pos(r[4], 18, 23), "000004");
  EXPECT_EQ(Pos(r[5], 24, 29), "000006");
}

TEST_F(Safra, Remessa240VersaoDoLoteEmissaoEDistribuicao) {
  // These settings belong to the assignor, and the title is created after them with nothing of its
  // own changed.
  boleto.Cedente()->ResponEmissao = TVozuResponEmissao::tbBancoEmite;
  boleto.Cedente()->IdentDistribuicao = TVozuIdentDistribuicao::tbBancoDistribui;
  boleto.Cedente()->CaracTitulo = TVozuCaracTitulo::tcCaucionada;
  Titulo();
  EXPECT_EQ(Pos(Remessa(L::c240)[2], 61, 62), "32");
  // The lot version is more than a printed number: with the same assignor, positions 61 and 62 of
  // segment P change from 32 under version 45 to 11 under version 60.
  boleto.Banco()->SetLayoutVersaoLote(60);
  const std::vector<std::string> r = Remessa(L::c240);
  EXPECT_EQ(Pos(r[2], 61, 62), "11");
  EXPECT_EQ(Pos(r[1], 14, 16), "060");
  // A caucionada title counts in its own pair of the lot trailer.
  EXPECT_EQ(Pos(r[5], 24, 92), Zeros(6) + Zeros(17) + Zeros(6) + Zeros(17) + "000001" "00000000000015075");
}

TEST_F(Safra, Remessa240EspecieDoDocumento) {
  struct Caso {
    const char* especie;
    const char* codigo;  // empty: refused
  };
  // Letters are matched in upper case and a trailing blank after them is tolerated. A two-digit
  // code goes through as it stands, but with a blank behind it, as in 02, it is refused, and so
  // are dm and ME.
  for (const Caso& k : {Caso{"DM", "02"}, Caso{"DM ", "02"}, Caso{"DS", "04"}, Caso{"NP", "12"}, Caso{"NR", "13"},
                        Caso{"RC", "17"}, Caso{"AP", "20"}, Caso{"CH", "97"}, Caso{"ND", "98"}, Caso{"13", "13"},
                        Caso{"98", "98"}, Caso{"02 ", ""}, Caso{"dm", ""}, Caso{"ME", ""}}) {
    boleto.ListadeBoletos()->Clear();
    Titulo()->EspecieDoc = k.especie;
    // An empty code marks a refusal. The remittance must then throw, so there is no record to look
    // at and the loop goes on.
    if (*k.codigo == '\0') {
      EXPECT_EQ(Mensagem([&] { Remessa(L::c240); }), "Espécie de documento informada incorretamente!") << k.especie;
      continue;
    }
    EXPECT_EQ(Pos(Remessa(L::c240)[2], 107, 108), k.codigo) << k.especie;
  }
}

TEST_F(Safra, Remessa240Protesto) {
  struct Caso {
    const char* instrucao1;
    TVozuTipoDiasIntrucao tipo;
    int dias;              // 0: no protest date
    const char* posicoes;  // 221-223
    const char* depois;    // Instrucao1 after the remittance
  };
  // Position 221 follows the kind of days, 2 for working days and 1 for calendar days, whatever
  // the first instruction said. The exception is 9, which is kept. Without a protest date the
  // result is 3 with 00 days.
  for (const Caso& k : {Caso{"01", TVozuTipoDiasIntrucao::diUteis, 5, "205", "2"},
                        Caso{"", TVozuTipoDiasIntrucao::diCorridos, 10, "110", "1"},
                        Caso{"9", TVozuTipoDiasIntrucao::diUteis, 5, "905", "9"},
                        Caso{"01", TVozuTipoDiasIntrucao::diUteis, 0, "300", "3"}}) {
    boleto.ListadeBoletos()->Clear();
    TVozuTitulo* t = Titulo();
    t->Instrucao1 = k.instrucao1;
    // The kind of days is set before their number, and Titulo has already set the due date from
    // which the protest date is counted.
    t->SetTipoDiasProtesto(k.tipo);
    // The days set the protest date from the due date.
    t->SetDiasDeProtesto(k.dias);
    // A date of 0 means that no protest was asked for. The assertion makes sure the case really
    // has the state it describes before the record is judged.
    ASSERT_EQ(t->DataProtesto() != 0, k.dias > 0);
    const std::vector<std::string> r = Remessa(L::c240);
    EXPECT_EQ(Pos(r[2], 221, 223), k.posicoes) << k.instrucao1 << " " << k.dias;
    // The code written at 221 is also stored back in the title, so the title is changed by the
    // remittance.
    EXPECT_EQ(t->Instrucao1, k.depois) << k.instrucao1 << " " << k.dias;
  }
}

TEST_F(Safra, Remessa240JurosDescontoEBaixa) {
  TVozuTitulo* t = Titulo();
  t->ValorMoraJuros = 1.25;
  t->DataMoraJuros = EncodeDate(2025, 3, 11);
  t->TipoDesconto = TVozuTipoDesconto::tdValorFixoAteData;
  t->ValorDesconto = Currency::FromDouble(3);
  t->DataDesconto = EncodeDate(2025, 3, 5);
  // 30 days after the due date of 2025-03-10, and 030 is what positions 225 to 227 must show. The
  // 2 before it comes from Instrucao2, whose leading blank is dropped.
  t->DataBaixa = EncodeDate(2025, 4, 9);
  t->Instrucao2 = " 2";
  std::string p = Remessa(L::c240)[2];
  EXPECT_EQ(Pos(p, 118, 165), "1" "11032025" "000000000000125" "1" "05032025" "000000000000300");
  EXPECT_EQ(Pos(p, 224, 227), "2030");
  // The interest code set by hand replaces the 1 at position 118, while date and amount stay the
  // same.
  t->SetCodigoMora("2");
  p = Remessa(L::c240)[2];
  EXPECT_EQ(Pos(p, 118, 141), "2" "11032025" "000000000000125");
}

// A CNAB 240 return of one title: file header, segments T and U, trailer.
struct Retorno240 {
  // Holds a valid return as three separate lines, so a test can overwrite one field and leave the
  // rest right. There is no lot header and no lot trailer in it, and reading must do without them.
  std::string header = std::string(240, ' '), t = std::string(240, ' '), u = std::string(240, ' ');
  Retorno240() {
    Por(header, 1, "42200000");
    // Registration type 2 at 18, the CNPJ at 19 and the agreement from 33. The CNPJ equals the
    // fixture's, as a different one would be refused.
    Por(header, 18, "212345678000195000012345");
    Por(header, 53, "0123450000000567890");
    Por(header, 73, "CEDENTE VERO");
    Por(header, 143, "215032025");
    Por(header, 158, "000042");
    Por(t, 1, "4220001300001T 06");
    Por(t, 38, "000012345");
    Por(t, 58, "1NF10");
    // Due date at 74 and the amount in fifteen digits at 82, 15075 for 150.75.
    Por(t, 74, "10032025000000000015075");
    Por(t, 106, "SEU1");
    Por(t, 199, "000000000000250");
    Por(u, 1, "4220001300002U 06");
    Por(u, 18, "000000000000100" + Zeros(45));
    // Paid amount at 78 and received amount at 93, 151.75 and 150.00. They differ so that a mix-up
    // of the two fields is noticed.
    Por(u, 78, "000000000015175" "000000000015000" + Zeros(30));
    // The date of the occurrence at 138 and the credit date at 146, a day apart for the same
    // reason.
    Por(u, 138, "1503202516032025");
  }
  std::vector<std::string> Linhas() const { return {header, t, u, "42299999"}; }
  // Joins the records with CR LF for LerRetorno. Tests that call ProcessarRetorno240 pass the list
  // from Linhas instead.
  std::string Texto() const {
    std::string texto;
    for (const std::string& l : Linhas()) texto += l + "\r\n";
    return texto;
  }
};

TEST_F(Safra, Retorno240LeOsSegmentosTEU) {
  // This test goes in through the stream, so splitting the text and choosing the reader are
  // covered as well. The other CNAB 240 return tests hand the lines straight to the bank.
  std::istringstream entrada(Retorno240().Texto());
  boleto.LerRetorno(entrada);
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "15032025");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(t->GetNossoNumero(), "000012345");
  EXPECT_EQ(t->Carteira(), "1");
  // The text fields come back with the blanks that fill them, 15 here and 25 for SeuNumero, so the
  // expected values are filled too.
  EXPECT_EQ(t->NumeroDocumento, Texto("NF10", 15));
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "10032025");
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(150.75));
  EXPECT_EQ(t->SeuNumero, Texto("SEU1", 25));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.0);
  // Interest, paid and received amounts, both dates and the credit come from segment U. They
  // belong to the title that the T before it created.
  EXPECT_EQ(t->ValorPago, Currency::FromDouble(151.75));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(150));
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "15032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "16032025");
  // The positions for reasons are blank in the fixture, and blanks must not produce empty entries.
  EXPECT_TRUE(t->MotivoRejeicaoComando.empty());
}

TEST_F(Safra, Retorno240CasosDoArquivo) {
  boleto.NomeArqRetorno = "safra.ret";
  struct Caso {
    const char* nome;
    std::function<void(std::vector<std::string>&)> mudar;
    // The number of titles in the list after the call, which is checked even when the call throws.
    int titulos;
    std::string erro;
  };
  // A U with no T before it finds no title to fill, and the T after it still gives one. Another
  // segment in between does not break the pair. The invalid date, 31 February, throws after the
  // title was created, so one title remains; its message is not compared, which the star marks.
  const Caso casos[] = {
      {"banco 237", [](auto& l) { Por(l[0], 1, "237"); }, 0, "safra.retnão é um arquivo de retorno do Banco Safra"},
      {"outro CNPJ", [](auto& l) { Por(l[0], 19, "99999999000191"); }, 0,
       "CNPJ\\CPF: 99999999000191 do arquivo não corresponde aos dados do Cedente!"},
      {"só header e trailer", [](auto& l) { l.erase(l.begin() + 1, l.begin() + 3); }, 0, ""},
      {"U antes de T", [](auto& l) { std::swap(l[1], l[2]); }, 1, ""},
      {"outro segmento entre T e U", [](auto& l) { l.insert(l.begin() + 2, "4220001300003Y 06"); }, 1, ""},
      {"data inválida", [](auto& l) { Por(l[1], 74, "31022024"); }, 1, "*"},
  };
  for (const Caso& k : casos) {
    std::vector<std::string> linhas = Retorno240().Linhas();
    k.mudar(linhas);
    const std::string erro = Mensagem([&] { boleto.Banco()->ProcessarRetorno240(linhas); });
    if (k.erro == "*") {
      EXPECT_NE(erro, "(nada lançado)") << k.nome;
    } else {
      EXPECT_EQ(erro, k.erro.empty() ? "(nada lançado)" : k.erro) << k.nome;
    }
    // The component is the same for all cases and the list is not cleared here, yet the count
    // stays at one from case to case, so reading a file starts with an empty list.
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), k.titulos) << k.nome;
    if (std::string(k.nome) == "U antes de T") {
      // The U was passed over, so the paid amount keeps its starting value of zero.
      EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->ValorPago, Currency{}) << "U sem T fica de fora";
    }
    if (std::string(k.nome) == "outro segmento entre T e U") {
      EXPECT_EQ(boleto.ListadeBoletos()->GetObject(0)->ValorPago, Currency::FromDouble(151.75));
    }
  }
}

TEST_F(Safra, Retorno240MotivosDaOcorrencia) {
  struct Caso {
    const char* ocorrencia;
    const char* motivos;
    std::vector<std::string> codigos, textos;
  };
  // Reasons are pairs of characters from 214 on. Blank pairs are skipped and do not end the list,
  // so 01, 13 and 99 are found in the last case. For occurrence 02 the code is kept with an empty
  // text, which leaves both lists the same length.
  for (const Caso& k : {Caso{"03", "01        ", {"01"}, {"001-MOEDA INVÁLIDA"}},
                        Caso{"02", "01        ", {"01"}, {""}},
                        Caso{"03", "0113  99  ", {"01", "13", "99"},
                             {"001-MOEDA INVÁLIDA", "013 - CEP FORA DE FAIXA DA CIDADE",
                              "099 - INCLUSÃO DE TERCEIRA MOEDA INVÁLIDA"}}}) {
    Retorno240 r;
    Por(r.t, 16, k.ocorrencia);
    Por(r.t, 214, k.motivos);
    boleto.Banco()->ProcessarRetorno240(r.Linhas());
    ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
    const TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
    EXPECT_EQ(t->MotivoRejeicaoComando, k.codigos) << k.motivos;
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, k.textos) << k.motivos;
  }
}

TEST_F(Safra, Retorno240ComLeCedenteRetornoTomaOCedente) {
  // With this set, a header with another CNPJ is no longer refused, and its data replace the
  // assignor's.
  boleto.LeCedenteRetorno = true;
  Retorno240 r;
  Por(r.header, 19, "11222333000181");
  boleto.Banco()->ProcessarRetorno240(r.Linhas());
  const TVozuCedente* c = boleto.Cedente();
  EXPECT_EQ(c->TipoInscricao(), TVozuPessoaCedente::pJuridica);
  EXPECT_EQ(c->CNPJCPF(), "11.222.333/0001-81");
  // The agreement loses its leading zeros, while the branch and account below keep the full width
  // of their fields.
  EXPECT_EQ(c->Convenio, "12345");
  EXPECT_EQ(c->Nome, "CEDENTE VERO");
  EXPECT_EQ(c->Agencia(), "01234");
  EXPECT_EQ(c->AgenciaDigito, "5");
  EXPECT_EQ(c->Conta(), "00056789");
  EXPECT_EQ(c->ContaDigito, "0");
}

TEST_F(Safra, Remessa400PosicoesDoBanco) {
  TVozuTitulo* t = Titulo();
  // Instruction 16 is what brings the fine into the detail. The date goes to 206 and 2.5 is
  // written as 0250000 behind it.
  t->Instrucao1 = "16";
  t->PercentualMulta = 2.5;
  t->DataMulta = EncodeDate(2024, 3, 10);
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 3u);
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA" + Brancos(7)},
                   {27, 20, "01234000567890" + Brancos(6)},
                   {47, 30, Texto("CEDENTE VERO", 30)},
                   {77, 18, "422BANCO SAFRA    "},
                   {95, 6, Hoje("ddmmyy")},
                   {101, 291, Brancos(291)},
                   {392, 9, "005000001"}},
                  "header 400");
  // The detail names the assignor by CNPJ, branch, account and digit from position 4. The CEP is
  // cut to eight characters with the dash inside, so its last digit is lost, and file number 005
  // stands before the record number.
  ConferePosicoes(r[1], 400,
                  {{1, 37, "102123456780001950123400056789" "0" + Brancos(6)},
                   {38, 25, Texto("SEU1", 25)},
                   {63, 9, "000000123"},
                   {72, 36, Brancos(30) + "000 00"},
                   {108, 3, "101"},
                   {111, 10, Texto("NF10", 10)},
                   {121, 19, "100325" "0000000015075"},
                   {140, 17, "42200000" "01" "N" "200225"},
                   {157, 4, "1600"},
                   {161, 58, Zeros(13) + "000000" + Zeros(26) + "1003240250000"},
                   {219, 16, "01" "00012345678909"},
                   {235, 40, Texto("Pagador Vero", 40)},
                   {275, 40, Texto("Av Brasil 200", 40)},
                   {315, 12, Texto("Centro", 12)},
                   {327, 8, "13010-00"},
                   {335, 17, Texto("Campinas", 15) + "SP"},
                   {352, 30, Brancos(30)},
                   {382, 19, "000   0422005000002"}},
                  "detalhe 400");
  // One title, 150.75 in fifteen digits, the file number and the record number, which counts
  // header and trailer as well.
  ConferePosicoes(r[2], 400, {{1, 368, "9" + Brancos(367)}, {369, 32, "00000001" "000000000015075" "005000003"}},
                  "trailer 400");
}

TEST_F(Safra, Remessa400CasosDoDetalhe) {
  struct Caso {
    // Each case changes the standard title, writes a remittance and compares one span of the
    // detail. Positions count from 1 and de and ate both belong to the span.
    const char* nome;
    std::function<void(TVozuTitulo*)> mudar;
    int de, ate;
    std::string esperado;
  };
  const Caso casos[] = {
      {"especie ME", [](TVozuTitulo* t) { t->EspecieDoc = "ME"; }, 148, 149, "ME"},
      {"especie X", [](TVozuTitulo* t) { t->EspecieDoc = "X"; }, 148, 149, " X"},
      {"especie vazia", [](TVozuTitulo* t) { t->EspecieDoc = ""; }, 148, 149, "  "},
      {"especie NS", [](TVozuTitulo* t) { t->EspecieDoc = "NS"; }, 148, 149, "03"},
      {"multa sem 16", [](TVozuTitulo* t) {
         // A fine without instruction 16 is not written, and positions 206 to 218 then hold the
         // rebate, 7.50 as 750. The two share the same place.
         t->PercentualMulta = 2.5;
         t->Instrucao1 = "15";
         t->Instrucao2 = "00";
         t->ValorAbatimento = Currency::FromDouble(7.5);
       }, 206, 218, "0000000000750"},
      {"multa com 16 na segunda", [](TVozuTitulo* t) {
         t->PercentualMulta = 1;
         // The 16 may stand in either of the first two instructions.
         t->Instrucao2 = "16";
         t->DataMulta = EncodeDate(2025, 3, 11);
       }, 206, 218, "1103250100000"},
      {"multa com 16 depois de um branco", [](TVozuTitulo* t) {
         t->PercentualMulta = 1;
         // The instruction is printed without its blank as 16, but the fine is not written, and
         // 206 to 218 stay zero.
         t->Instrucao1 = " 16";
       }, 157, 218, "1600" + Zeros(13) + "000000" + Zeros(39)},
      {"multa sem data", [](TVozuTitulo* t) {
         t->PercentualMulta = 1;
         // Without a date the six date positions are zeros, and the rate follows them all the
         // same.
         t->Instrucao1 = "16";
       }, 206, 218, "0000000100000"},
      {"multa noutra instrução", [](TVozuTitulo* t) {
         t->PercentualMulta = 1;
         t->Instrucao1 = "16";
         // The fine goes out with the registration only. For another movement such as
         // toRemessaBaixar the span is zero, although rate and instruction are there.
         t->OcorrenciaOriginal()->Tipo = TVozuTipoOcorrencia::toRemessaBaixar;
       }, 206, 218, Zeros(13)},
      {"terceira instrução", [](TVozuTitulo* t) {
         // The third instruction is written at 106 and takes two positions, so 150 is cut to 15.
         t->Instrucao3 = "150";
         t->Instrucao2 = "03";
       }, 106, 107, "15"},
      {"terceira instrução dá 10", [](TVozuTitulo* t) {
         // With the third instruction given as 5, the second one is printed as 10 in place of the
         // 03 set here. The 00 before it is the empty first instruction.
         t->Instrucao3 = "5";
         t->Instrucao2 = "03";
       }, 157, 160, "0010"},
      {"baixa depois do vencimento", [](TVozuTitulo* t) { t->DataBaixa = EncodeDate(2025, 4, 9); }, 382, 384, "030"},
      {"baixa antes", [](TVozuTitulo* t) { t->DataBaixa = EncodeDate(2025, 3, 1); }, 382, 384, "000"},
      {"desconto percentual", [](TVozuTitulo* t) { t->TipoDesconto = TVozuTipoDesconto::tdPercentualAteData; }, 388,
       388, "2"},
      {"desconto tipo 4", [](TVozuTitulo* t) { t->TipoDesconto = static_cast<TVozuTipoDesconto>(4); }, 388, 388, "0"},
      {"mora na data", [](TVozuTitulo* t) {
         t->DataMoraJuros = EncodeDate(2025, 3, 11);
         t->ValorMoraJuros = 0.125;
       }, 86, 91, "110325"},
      {"pagador jurídico", [](TVozuTitulo* t) { t->Sacado()->Pessoa = TVozuPessoa::pJuridica; }, 219, 220, "02"},
      {"pagador outro", [](TVozuTitulo* t) { t->Sacado()->Pessoa = TVozuPessoa::pOutras; }, 219, 220, "03"},
  };
  for (const Caso& k : casos) {
    // The detail of the case is record 1, which is true only while the list holds a single title.
    boleto.ListadeBoletos()->Clear();
    k.mudar(Titulo());
    EXPECT_EQ(Pos(Remessa(L::c400)[1], k.de, k.ate), k.esperado) << k.nome;
  }
  // Halves of a cent go to the even neighbour in the floating amounts.
  boleto.ListadeBoletos()->Clear();
  // 0.125 is 12.5 cents exactly, also in binary, and must be written as 12. Rounding halves upward
  // would give 13.
  Titulo()->ValorMoraJuros = 0.125;
  EXPECT_EQ(Pos(Remessa(L::c400)[1], 161, 173), "0000000000012");
}

TEST_F(Safra, Remessa400TotaisEMaiusculas) {
  // The two amounts add up to 15.50, and the trailer must show 1550 with a count of 2. Its record
  // number is 4, for two details between header and trailer.
  Titulo("1")->SetValorDocumento(Currency::FromDouble(10));
  Titulo("2")->SetValorDocumento(Currency::FromDouble(5.5));
  boleto.ListadeBoletos()->GetObject(1)->Sacado()->NomeSacado = "maria da silva";
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(Pos(r[3], 369, 400), "00000002" "000000000001550" "005" "000004");
  // The detail keeps the payer's case; header and trailer are raised.
  EXPECT_EQ(Pos(r[2], 235, 248), "maria da silva");
  EXPECT_EQ(Pos(r[0], 47, 58), "CEDENTE VERO");
}

// A CNAB 400 return of one title: header, detail, trailer.
struct Retorno400 {
  // Both lines start as blanks of full length, so what a test does not write is blank and not
  // zero.
  std::string header = std::string(400, ' '), detalhe = std::string(400, ' ');
  Retorno400() {
    Por(header, 1, "02RETORNO01COBRANCA");
    // The same fourteen digits that the remittance writes. A difference in the last one is enough
    // for the file to be refused.
    Por(header, 27, "01234000567890");
    Por(header, 47, "CEDENTE VERO");
    Por(header, 77, "422BANCO SAFRA");
    Por(header, 95, "150325");
    Por(header, 392, "042000001");
    // Branch, account and digit follow the CNPJ from 18 on. They are checked against the assignor
    // apart from the company code of the header.
    Por(detalhe, 1, "102" "12345678000195" "01234" "00056789" "0");
    Por(detalhe, 38, "SEU1");
    Por(detalhe, 63, "000000123");
    // Reason 001 at 105, carteira 1 at 108, then occurrence, date and document number. The reason
    // is present although the title is settled, so the reader has to ignore it.
    Por(detalhe, 105, "0011" "06" "150325" "NF10");
    Por(detalhe, 147, "100325" "0000000015075");
    Por(detalhe, 174, "DM0000000000250");
    // The zeros cover 215 to 253, which puts the received amount at 254 and the interest at 267.
    Por(detalhe, 215, Zeros(39) + "0000000015000" + "0000000000100" + Zeros(13));
    Por(detalhe, 296, "160325");
  }
  std::vector<std::string> Linhas() const { return {header, detalhe, "9" + std::string(399, ' ')}; }
};

TEST_F(Safra, Retorno400LeODetalhe) {
  boleto.NomeArqRetorno = "safra.ret";
  boleto.LayoutRemessa = L::c400;
  boleto.Banco()->ProcessarRetorno400(Retorno400().Linhas());
  EXPECT_EQ(boleto.NumeroArquivo, 42);
  EXPECT_EQ(FormatarData("ddmmyyyy", boleto.DataArquivo), "15032025");
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado);
  EXPECT_EQ(t->NossoNumero(), "000000123");
  EXPECT_EQ(t->Carteira(), "1");
  EXPECT_EQ(t->SeuNumero, Texto("SEU1", 25));
  EXPECT_EQ(t->NumeroDocumento, Texto("NF10", 10));
  EXPECT_EQ(t->EspecieDoc, "DM");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->Vencimento()), "10032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataOcorrencia), "15032025");
  EXPECT_EQ(FormatarData("ddmmyyyy", t->DataCredito), "16032025");
  EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(150.75));
  EXPECT_EQ(t->ValorDespesaCobranca, Currency::FromDouble(2.5));
  EXPECT_EQ(t->ValorRecebido, Currency::FromDouble(150));
  EXPECT_DOUBLE_EQ(t->ValorMoraJuros, 1.0);
  // The detail does carry reason 001, but reasons are taken for a refused entry and this one is a
  // settlement, 06.
  EXPECT_TRUE(t->MotivoRejeicaoComando.empty());
  EXPECT_EQ(boleto.Cedente()->TipoInscricao(), TVozuPessoaCedente::pJuridica);
}

TEST_F(Safra, Retorno400CasosDoArquivo) {
  boleto.NomeArqRetorno = "safra.ret";
  boleto.LayoutRemessa = L::c400;
  struct Caso {
    const char* nome;
    std::function<void(std::vector<std::string>&)> mudar;
    // The titles left after the call, counted also when it throws: the zeroed occurrence date
    // fails after the title was added, while wrong bank, company or account leave none.
    int titulos;
    std::string erro;
    std::vector<std::string> motivos = {};
  };
  // The cases on reasons go in pairs: the same 001 counts once the occurrence is 03, and a settled
  // title yields no reason even with 013. A line that does not begin with record type 1 is passed
  // over without an error.
  const Caso casos[] = {
      {"banco 237", [](auto& l) { Por(l[0], 77, "237"); }, 0, "safra.retnão é um arquivo de retorno do Banco Safra"},
      {"outra empresa", [](auto& l) { Por(l[0], 27, "01234000567891"); }, 0, "Código da Empresa do arquivo inválido"},
      {"outra conta", [](auto& l) { Por(l[1], 23, "00056788"); }, 0,
       "Agencia: 01234 \\ Conta: 00056788 do arquivo não correspondem aos dados do Cedente!"},
      {"linha que não é detalhe", [](auto& l) { Por(l[1], 1, "2"); }, 0, ""},
      {"rejeitada com motivo", [](auto& l) { Por(l[1], 109, "03"); }, 1, "", {"001"}},
      {"liquidada com motivo", [](auto& l) { Por(l[1], 105, "013"); }, 1, ""},
      {"data de ocorrência zerada", [](auto& l) { Por(l[1], 111, "000000"); }, 1, "*"},
  };
  for (const Caso& k : casos) {
    std::vector<std::string> linhas = Retorno400().Linhas();
    k.mudar(linhas);
    const std::string erro = Mensagem([&] { boleto.Banco()->ProcessarRetorno400(linhas); });
    // The star stands for an error whose text is not fixed: something must be thrown, whatever it
    // says.
    if (k.erro == "*") {
      EXPECT_NE(erro, "(nada lançado)") << k.nome;
    } else {
      EXPECT_EQ(erro, k.erro.empty() ? "(nada lançado)" : k.erro) << k.nome;
    }
    EXPECT_EQ(boleto.ListadeBoletos()->Count(), k.titulos) << k.nome;
    // The reasons are compared for files that were read to the end with one title. After an error
    // the title may be half filled.
    if (k.titulos == 1 && k.erro.empty()) {
      const TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
      EXPECT_EQ(t->MotivoRejeicaoComando, k.motivos) << k.nome;
      if (!k.motivos.empty()) {
        EXPECT_EQ(t->DescricaoMotivoRejeicaoComando.at(0), "001-MOEDA INVÁLIDA") << k.nome;
      }
    }
    // Empties the list, so that the count of the next case cannot include a title left by this
    // one.
    boleto.ListadeBoletos()->Clear();
  }
}

}  // namespace
}  // namespace vero::boleto::teste
