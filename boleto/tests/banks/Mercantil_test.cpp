// Banco Mercantil (389): the nosso-número digit recomputed from its rule
// and the worked example, the free field and barcode after the factor
// restart, the CNAB 400 records position by position, a remittance read
// back through a return built from it, the refused CNAB 240 remittance,
// and the occurrence tables both ways.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoMercantil.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::boleto::teste {
namespace {

using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;
using TM = TVozuBancoMercantil;
namespace fs = std::filesystem;

// Modulo 11 from the right with weights 2 to 9; remainders 0 and 1 give 0.
std::string DigitoPelaRegra(const std::string& base) { return std::to_string(Modulo11(base)); }

// googletest builds a new fixture for each test, so the title list starts empty and settings such
// as the layout or the modalidade do not leak from one test to the next.
class Mercantil : public ::testing::Test {
 protected:
  Mercantil() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoMercantil);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetCNPJCPF("12345678000195");
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    c->SetConta("998877");
    c->ContaDigito = "1";
    // The code is filled with zeros on different sides depending on the output: 123450000 in the
    // free field of the barcode, 000012345 at position 29 of the CNAB 400 detail.
    c->CodigoCedente = "12345";
  }
  // The cast is unchecked and holds only because the constructor has already chosen this bank;
  // BancoDoSwitch checks the same type with a dynamic_cast.
  TM& Banco() { return *static_cast<TM*>(boleto.Banco()->BancoClass()); }
  // Expected values further down rest on what TituloTeste leaves in the title: an amount of
  // 300.00, seen as 0000030000, and a due date of 2025-03-01. Changing those defaults breaks the
  // position checks.
  TVozuTitulo* Titulo(const std::string& carteira, const std::string& nossoNumero) {
    return TituloTeste(boleto, carteira, nossoNumero);
  }
  // A title whose nosso número comes from the web answer as it stands.
  TVozuTitulo* TituloDaWeb(const std::string& carteira, const std::string& nossoNumero) {
    // The title's own number is 0 and the web answer takes precedence over it when the nosso
    // número is composed, so 123 comes out as 123000 and not as zeros.
    TVozuTitulo* t = Titulo(carteira, "0");
    t->RetornoWeb()->DadosRet.TituloRet.NossoNumero = nossoNumero;
    return t;
  }
  // Writes the titles now in the list as CNAB 400 and splits the text into records. Index 0 is the
  // header, the last index the trailer, and the titles lie between them in the order they were
  // created.
  std::vector<std::string> Remessa() {
    std::ostringstream saida;
    boleto.LayoutRemessa = L::c400;
    boleto.DirArqRemessa = ::testing::TempDir();
    boleto.NomeArqRemessa = "mercantil.rem";
    // The 12 is the remittance number, found again as 00012 at position 390 of the header.
    boleto.GerarRemessaStream(12, saida);
    return Linhas(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Mercantil, BancoDoSwitch) {
  EXPECT_EQ(boleto.Banco()->Numero(), 389);
  EXPECT_EQ(boleto.Banco()->Digito(), 1);
  EXPECT_EQ(boleto.Banco()->Nome(), "Banco Mercantil");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 6);
  EXPECT_EQ(boleto.Banco()->TamanhoAgencia(), 4);
  EXPECT_EQ(boleto.Banco()->TamanhoConta(), 10);
  EXPECT_NE(dynamic_cast<TM*>(boleto.Banco()->BancoClass()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobBancoMercantil).Classe, "TVozuBancoMercantil");
  // A one-digit carteira is kept as two digits. The base of the check digit needs that width:
  // agência 4, modalidade 2, carteira 2, number 6, fourteen digits in total.
  EXPECT_EQ(Titulo("1", "1")->Carteira(), "01");
  // A null title is accepted because the text needs nothing from it: agência, its digit and
  // CodigoCedente come from the cedente. The account 998877 does not appear.
  EXPECT_EQ(boleto.Banco()->FormataCodigoCedente(nullptr), "1234-5/12345");
}

TEST_F(Mercantil, ExemploDoNossoNumero) {
  // The worked example: a nosso número of three digits as the web answer
  // gives it is filled with zeros on the right.
  TVozuTitulo* t = TituloDaWeb("01", "123");
  // With weights 2 to 9 from the right the products add up to 102; 102 mod 11 is 3, and 11 - 3
  // gives 8. This checks the helper itself, since other tests take their expected digits from it.
  EXPECT_EQ(DigitoPelaRegra("12342201123000"), "8");
  EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), "8");
  EXPECT_EQ(Banco().NossoNumeroComDigito(t), "123422011230008");
  // The printed form drops the agência: modalidade 22, carteira 01, number 123000 and digit 8.
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(t), "22011230008");
  // The 25 digits are the 15 of the nosso número with its digit, the code as 123450000, and a
  // closing 2 for a title without discount.
  EXPECT_EQ(Banco().ComporCampoLivre(t), "1234220112300081234500002");
  // Set through the title, the number is zero-filled on the left first.
  TVozuTitulo* doze = Titulo("01", "12");
  // The side of the filling changes the number: 12 becomes 000012 through the title and 120000
  // through the web answer, so the two do not name the same boleto.
  EXPECT_EQ(Banco().NossoNumeroComDigito(doze), "12342201000012" + DigitoPelaRegra("12342201000012"));
  // Index 8 is where the six-digit number starts, after agência, modalidade and carteira.
  EXPECT_EQ(Banco().NossoNumeroComDigito(TituloDaWeb("01", "12")).substr(8, 6), "120000");
}

TEST_F(Mercantil, DigitoEModalidadePelaRegra) {
  struct Caso {
    const char* modalidade;
    std::string usada;
  };
  // A modalidade counts only if it has two characters once trimmed. Empty, one and three
  // characters fall back to 22, while 15 with blanks around it is still 15.
  for (const Caso& c : {Caso{"", "22"}, Caso{"7", "22"}, Caso{"123", "22"}, Caso{"15", "15"}, Caso{" 15 ", "15"}}) {
    boleto.Cedente()->Modalidade = c.modalidade;
    EXPECT_EQ(Banco().Modalidade(), c.usada) << c.modalidade;
    for (int n = 1; n <= 200; ++n) {
      // The step spreads the numbers from 4973 to 994600, so four, five and six digits occur and
      // the zero filling is exercised. The modulo bounds them to six digits, which the subtraction
      // 6 - numero.size() relies on, being unsigned.
      const std::string numero = std::to_string(n * 4973 % 1000000);
      TVozuTitulo* t = Titulo("02", numero);
      const std::string base = "1234" + c.usada + "02" + std::string(6 - numero.size(), '0') + numero;
      EXPECT_EQ(boleto.Banco()->DigitoNossoNumero(t), DigitoPelaRegra(base)) << numero;
      EXPECT_EQ(Banco().NossoNumeroComDigito(t), base + DigitoPelaRegra(base));
    }
  }
}

TEST_F(Mercantil, CodigoDeBarrasApos2025) {
  TVozuTitulo* t = Titulo("01", "123456");
  const std::string nosso = "12342201123456" + DigitoPelaRegra("12342201123456");
  // The same title is composed twice. The discount may change nothing but the last digit of the
  // free field, 2 without and 0 with it, and the general digit that follows from it; the amount
  // stays at 300.00.
  for (const bool desconto : {false, true}) {
    t->ValorDesconto = desconto ? Currency::FromDouble(5) : Currency{};
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    // A fatal check, because the substr calls below need the full length: substr(43) on a shorter
    // text could throw instead of reporting a failure.
    ASSERT_EQ(barras.size(), 44u);
    EXPECT_EQ(barras.substr(0, 4), "3899");
    // 2025-03-01 is 7 days into the restarted factor.
    EXPECT_EQ(barras.substr(5, 4), "1007");
    EXPECT_EQ(barras.substr(9, 10), "0000030000");
    EXPECT_EQ(barras.substr(19, 15), nosso);
    EXPECT_EQ(barras.substr(34, 9), "123450000");
    EXPECT_EQ(barras.substr(43), desconto ? "0" : "2");
    // The general digit sits at index 4, so it is recomputed for both variants from the barcode
    // just built.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras));
  }
  // A carteira of three digits is brought to two: the barcode keeps 44.
  TVozuTitulo* longa = Titulo("123", "1");
  EXPECT_EQ(boleto.Banco()->ComporCodigoBarras(longa).size(), 44u);
  // Eleven is modalidade 2, carteira 2, number 6 and digit 1; a carteira kept at three digits
  // would make it twelve and push the free field past 25.
  EXPECT_EQ(boleto.Banco()->FormataNossoNumero(longa).size(), 11u);
}

// Positions count from 1, and each entry gives start, length and expected text. The first title
// fills nearly every optional field, the second leaves them at their defaults to show the empty
// forms.
TEST_F(Mercantil, Remessa400PosicaoAPosicao) {
  TVozuTitulo* a = Titulo("01", "123");
  a->SeuNumero = "seu-1";
  a->NumeroDocumento = "doc-1";
  a->DataDocumento = EncodeDate(2025, 2, 1);
  // A tie in a double goes to the even neighbour: 2.125 is written as 212, and the interest of
  // 0.125 below as 12.
  a->PercentualMulta = 2.125;
  a->ValorMoraJuros = 0.125;
  // A Currency keeps the half and rounds it up: 10.005 is written as 1001 at position 180, unlike
  // the two doubles above.
  a->ValorDesconto = Currency::FromDouble(10.005);
  a->DataDesconto = EncodeDate(2025, 2, 25);
  a->Aceite = TVozuAceiteTitulo::atSim;
  // A one-digit instruction is filled on the right, so 6 is written as 60 at position 157; the
  // second one, 10, already fits.
  a->Instrucao1 = "6";
  a->Instrucao2 = "10";
  a->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar;
  TVozuSacado* s = a->Sacado();
  s->Pessoa = TVozuPessoa::pJuridica;
  // Punctuation is dropped, leaving 11222333000181 at position 221.
  s->CNPJCPF = "11.222.333/0001-81";
  s->NomeSacado = "Pagador Um";
  s->Logradouro = "Rua A";
  s->Numero = "10";
  s->Bairro = "Centro";
  // A CEP of five digits is completed on the right to 38400000. Zeros on the left would give
  // another postal code.
  s->CEP = "38400";
  s->Cidade = "Uberlandia";
  s->UF = "MG";
  s->SacadoAvalista()->NomeAvalista = "Avalista";
  TVozuTitulo* b = Titulo("01", "7");
  b->Sacado()->Pessoa = TVozuPessoa::pOutras;
  b->OcorrenciaOriginal()->Tipo = T::toRemessaAlterarNumeroControle;

  const std::vector<std::string> r = Remessa();
  ASSERT_EQ(r.size(), 4u);
  // The header carries the day of writing, so the expected text comes from the clock and not from
  // a constant.
  const std::string hoje = FormatarData("ddmmyy", vero::rtl::Now());
  ConferePosicoes(r[0], 400,
                  {{1, 11, "01REMESSA01"}, {12, 15, "COBRANCA" + Brancos(7)}, {27, 4, "1234"},
                   {31, 15, "012345678000195"}, {46, 1, " "}, {47, 30, "CEDENTE DE TESTE" + Brancos(14)},
                   {77, 3, "389"}, {80, 15, "BANCO MERCANTIL"}, {95, 6, hoje}, {101, 281, Brancos(281)},
                   {382, 8, "01600   "}, {390, 5, "00012"}, {395, 6, "000001"}},
                  "cabeçalho");
  // The number was set through the title, hence 000123 and not the 123000 of the web case.
  const std::string nosso = "12342201000123" + DigitoPelaRegra("12342201000123");
  // Street and number are joined without a blank, giving RUA A10. The 020325 at position 18 is the
  // day after the due date, and the amount appears twice, in ten digits at 98 and in thirteen at
  // 127.
  ConferePosicoes(r[1], 400,
                  {{1, 1, "1"}, {2, 3, "092"}, {5, 13, "0000000000212"}, {18, 6, "020325"}, {24, 5, Brancos(5)},
                   {29, 9, "000012345"}, {38, 25, Zeros(20) + "SEU-1"}, {63, 15, nosso}, {78, 5, Brancos(5)},
                   {83, 15, "012345678000195"}, {98, 10, "0000030000"}, {108, 1, "1"}, {109, 2, "02"},
                   {111, 10, "DOC-1     "}, {121, 6, "010325"}, {127, 13, "0000000030000"}, {140, 3, "389"},
                   {143, 5, "00000"}, {148, 2, "01"}, {150, 1, "S"}, {151, 6, "010225"}, {157, 2, "60"},
                   {159, 2, "10"}, {161, 13, "0000000000012"}, {174, 6, "250225"}, {180, 13, "0000000001001"},
                   {193, 26, Zeros(26)}, {219, 2, "02"}, {221, 14, "11222333000181"},
                   {235, 40, "PAGADOR UM" + Brancos(30)}, {275, 40, "RUA A10" + Brancos(33)},
                   {315, 12, "CENTRO" + Brancos(6)}, {327, 8, "38400000"}, {335, 15, "UBERLANDIA" + Brancos(5)},
                   {350, 2, "MG"}, {352, 30, "AVALISTA" + Brancos(22)}, {382, 12, Brancos(12)}, {394, 1, "1"},
                   {395, 6, "000002"}},
                  "detalhe do primeiro");
  // No fine: code and rate zeros, the day after the due date still there.
  ConferePosicoes(r[2], 400,
                  {{2, 3, "000"}, {5, 13, Zeros(13)}, {18, 6, "020325"}, {109, 2, "08"}, {150, 1, "N"},
                   {151, 6, "000000"}, {157, 4, "0000"}, {174, 6, "000000"}, {219, 2, "99"}, {395, 6, "000003"}},
                  "detalhe do segundo");
  // The trailer's sequence equals the count of records: header, two details and itself.
  ConferePosicoes(r[3], 400, {{1, 1, "9"}, {2, 393, Brancos(393)}, {395, 6, "000004"}}, "trailer");
}

TEST_F(Mercantil, CodigosDeInstrucaoDaRemessa) {
  // The last two kinds have no code of their own for writing and go out as 01, the same as a
  // registration.
  const std::vector<std::pair<T, std::string>> codigos = {
      {T::toRemessaRegistrar, "01"},
      {T::toRemessaBaixar, "02"},
      {T::toRemessaConcederAbatimento, "04"},
      {T::toRemessaCancelarAbatimento, "05"},
      {T::toRemessaAlterarVencimento, "06"},
      {T::toRemessaAlterarNumeroControle, "08"},
      {T::toRemessaProtestar, "09"},
      {T::toRemessaCancelarInstrucaoProtestoBaixa, "18"},
      {T::toRemessaCancelarInstrucaoProtesto, "19"},
      {T::toRemessaOutrasOcorrencias, "31"},
      {T::toRemessaNaoProtestar, "01"},
      {T::toRemessaAlterarUsoEmpresa, "01"}};
  // Titles are created in table order, which is what lets record i + 1 be compared with row i,
  // record 0 being the header.
  for (const auto& [tipo, codigo] : codigos) Titulo("01", "1")->OcorrenciaOriginal()->Tipo = tipo;
  const std::vector<std::string> r = Remessa();
  // Index 108 is position 109, where the detail holds the instruction code.
  for (size_t i = 0; i < codigos.size(); ++i) EXPECT_EQ(r[i + 1].substr(108, 2), codigos[i].second) << i;

  // Read back: 7, 10, 34 and 90 are read though never written; 08 reads as
  // a registration.
  struct Caso {
    int codigo;
    T tipo;
  };
  for (const Caso& c : {Caso{2, T::toRemessaBaixar}, Caso{4, T::toRemessaConcederAbatimento},
                        Caso{5, T::toRemessaCancelarAbatimento}, Caso{6, T::toRemessaAlterarVencimento},
                        Caso{7, T::toRemessaAlterarUsoEmpresa}, Caso{8, T::toRemessaRegistrar},
                        Caso{9, T::toRemessaProtestar}, Caso{10, T::toRemessaNaoProtestar},
                        Caso{18, T::toRemessaCancelarInstrucaoProtestoBaixa},
                        Caso{19, T::toRemessaCancelarInstrucaoProtesto}, Caso{31, T::toRemessaOutrasOcorrencias},
                        Caso{34, T::toRemessaBaixaporPagtoDiretoCedente}, Caso{90, T::toRemessaOutrasAlteracoes},
                        Caso{1, T::toRemessaRegistrar}, Caso{99, T::toRemessaRegistrar}}) {
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(c.codigo), c.tipo) << c.codigo;
  }
  // Twelve rows, as many as the codes above that read as something other than a registration: 2,
  // 4, 5, 6, 7, 9, 10, 18, 19, 31, 34 and 90.
  EXPECT_EQ(TM::OcorrenciasRemessa().size(), 12u);
}

TEST_F(Mercantil, Remessa400LidaDeVoltaPorUmRetorno) {
  TVozuTitulo* a = Titulo("01", "123");
  TVozuTitulo* b = Titulo("02", "654321");
  b->SetVencimento(EncodeDate(2026, 1, 15));
  b->SetValorDocumento(Currency::FromDouble(1234.56));
  const std::vector<std::string> r = Remessa();

  // The base reader's positions: nosso número at 71, carteira at 22.
  std::string cabecalho(400, ' ');
  Por(cabecalho, 1, "02RETORNO01COBRANCA");
  Por(cabecalho, 27, Zeros(15) + "12345" + "CEDENTE DE TESTE");
  Por(cabecalho, 77, "389BANCO MERCANTIL");
  Por(cabecalho, 95, "100325");
  std::string texto = cabecalho + "\r\n";
  // Skips the header and the trailer of the remittance; each detail becomes one line of the
  // return.
  for (size_t i = 1; i + 1 < r.size(); ++i) {
    const std::string& d = r[i];
    std::string l(400, '0');
    Por(l, 1, "102" "12345678000195");
    // Remittance positions 63 to 77 hold 1234, 22, the carteira, the number and the digit, so
    // index 68 is the carteira and index 70 the six-digit number.
    Por(l, 22, d.substr(68, 2) + " ");
    Por(l, 26, "1234" "0000998877");
    Por(l, 71, d.substr(70, 6));
    Por(l, 109, "06" "110325");
    Por(l, 117, d.substr(110, 10));
    Por(l, 147, d.substr(120, 6) + d.substr(126, 13));
    // The amount paid is the document amount copied again, which is why ValorRecebido is later
    // compared with the amount that was sent.
    Por(l, 254, d.substr(126, 13));
    texto += l + "\r\n";
  }
  texto += "9" + Brancos(393) + "000004\r\n";

  // A second component reads the text, so that nothing compared below can be left over from the
  // titles that were written.
  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobBancoMercantil);
  lido.Cedente()->SetAgencia("1234");
  lido.Cedente()->SetConta("998877");
  lido.Cedente()->CodigoCedente = "12345";
  std::istringstream entrada(texto);
  lido.LerRetorno(entrada);
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* enviado = boleto.ListadeBoletos()->GetObject(i);
    TVozuTitulo* recebido = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(recebido->GetNossoNumero(), enviado->GetNossoNumero()) << i;
    EXPECT_EQ(recebido->Carteira(), enviado->Carteira()) << i;
    EXPECT_EQ(recebido->ValorDocumento(), enviado->ValorDocumento()) << i;
    EXPECT_EQ(recebido->ValorRecebido, enviado->ValorDocumento()) << i;
    EXPECT_EQ(recebido->Vencimento(), enviado->Vencimento()) << i;
    EXPECT_EQ(recebido->DataOcorrencia, EncodeDate(2025, 3, 11)) << i;
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidado) << i;
    EXPECT_EQ(recebido->OcorrenciaOriginal()->Descricao(), "06-Liquidado") << i;
  }
  // A fixed value beside the comparisons: two equal but empty numbers would pass the loop and fail
  // here.
  EXPECT_EQ(a->GetNossoNumero(), "000123");
}

TEST_F(Mercantil, Remessa240RecusadaSemArquivo) {
  Titulo("01", "1");
  // The process id keeps runs going on at the same time out of each other's directory, and the
  // removal below clears what an earlier run with that id may have left.
  const fs::path pasta = fs::temp_directory_path() / ("vero-mercantil-240-" + std::to_string(::getpid()));
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  boleto.DirArqRemessa = pasta.string();
  boleto.LayoutRemessa = L::c240;
  try {
    // This call writes to a file rather than to a stream, so the empty directory afterwards shows
    // that the refusal leaves no file behind.
    boleto.GerarRemessa(1);
    ADD_FAILURE() << "a CNAB 240 remittance without its titles was written";
  } catch (const EVidoZizave& e) {
    EXPECT_STREQ(e.what(), "Remessa CNAB240 não disponível para o Banco Mercantil");
  }
  EXPECT_TRUE(fs::is_empty(pasta));
  fs::remove_all(pasta);
}

TEST_F(Mercantil, OcorrenciasDeRetornoNosDoisSentidos) {
  // The occurrence table does not depend on the layout: both give the same kinds, codes and texts.
  for (L layout : {L::c240, L::c400}) {
    boleto.LayoutRemessa = layout;
    for (const TOcorrenciaCNAB& o : TM::OcorrenciasRetorno()) {
      EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(o.Codigo), o.Tipo) << o.Codigo;
      // Going back from kind to code for each row also proves that no kind stands in two rows with
      // different codes; one of them would fail.
      EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(o.Tipo), ZerosEsquerda(o.Codigo, 2)) << o.Codigo;
      EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(o.Tipo), ZerosEsquerda(o.Codigo, 2) + "-" + std::string(o.Texto));
    }
  }
  EXPECT_EQ(TM::OcorrenciasRetorno().size(), 21u);
  EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoLiquidado), "06-Liquidado");
  EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoRegistroConfirmado), "02-Entrada confirmada");
  EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoBaixaPorProtesto), "85-Baixa de título protestado");
  // A kind without a row: no code, "00-"; a code without a row: no kind.
  EXPECT_EQ(boleto.Banco()->DescricaoTipoOcorrencia(T::toRetornoTituloEmSer), "00-");
  // The bare code is empty for such a kind, and filling it to two digits is what turns the
  // description into 00-.
  EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(T::toRetornoTituloEmSer), "");
  for (int codigo : {0, 1, 5, 11, 99}) EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(codigo), T::toTipoOcorrenciaNenhum);
}

}  // namespace
}  // namespace vero::boleto::teste
