// Santander (033): the nosso-número digit by layout, printed fields and free
// field, the published vectors, the code mappings, both remittances field by
// field, the index's returns and a CNAB 240 remittance read back, and the
// occurrence and reason tables. Expected values are written out here.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "boleto/banks/VozuBancoSantander.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/VozuBanco.h"
#include "boleto/tests/banks/RegistroTeste.h"
#include "boleto/tests/core/IndiceCNAB.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::teste {
namespace {

using vero::foundation::PadRight;
using vero::rtl::EncodeDate;
using T = TVozuTipoOcorrencia;
using L = TVozuLayoutRemessa;

// GoogleTest builds a new fixture object for each TEST_F, so layout, VersaoDF and assignor changes
// made in one test do not reach the next. Inside a test they do persist, which is why the loops
// below set them again on each pass.
class Santander : public ::testing::Test {
 protected:
  Santander() {
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSantander);
    TVozuCedente* c = boleto.Cedente();
    c->Nome = "Cedente de Teste";
    c->SetTipoInscricao(TVozuPessoaCedente::pJuridica);
    c->SetCNPJCPF("11222333000181");
    // Fifteen digits, copied whole into columns 33-47 of the CNAB 240 file header. CNAB 400 gives
    // them twenty columns: the header and message records expect five zeros in front, the detail
    // expects the five zeros behind.
    c->CodigoTransmissao = "123400001234567";
    c->CodigoCedente = "1234567";
    c->Modalidade = "101";
    c->SetAgencia("1234");
    c->AgenciaDigito = "5";
    // Eight digits plus a separate check digit. CNAB 240 pads the account to nine, "012345678"
    // then "9". The CNAB 400 detail carries the account's last digit and the check digit after an
    // "I", hence the "I89" expected there.
    c->SetConta("12345678");
    c->ContaDigito = "9";
  }
  // Results obtained through this reference depend on boleto.LayoutRemessa at the time of the
  // call: the same title gives different digits and codes once the layout changes. Set the layout
  // before calling, not after.
  TVozuBancoClass& Banco() { return *boleto.Banco()->BancoClass(); }
  // The title is created inside boleto's list, so each call also adds a title to whatever Remessa
  // writes next. The returned pointer lets a test change fields before the file is generated. The
  // default 150.25 comes out as 15025 in the amount columns.
  TVozuTitulo* Titulo(const std::string& nosso, double valor = 150.25) {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira("101");
    t->SetNossoNumero(nosso);
    t->NumeroDocumento = "DOC-" + nosso;
    t->DataDocumento = EncodeDate(2025, 3, 1);
    t->SetVencimento(EncodeDate(2025, 3, 10));
    t->SetValorDocumento(Currency::FromDouble(valor));
    TVozuSacado* s = t->Sacado();
    s->Pessoa = TVozuPessoa::pJuridica;
    // Punctuated on purpose of the expectations: segment Q wants "012345678000195", digits only
    // and zero-filled to fifteen, and the CEP below likewise loses its hyphen to become
    // "01310100".
    s->CNPJCPF = "12.345.678/0001-95";
    s->NomeSacado = "Compradora";
    s->Logradouro = "Rua A";
    s->Numero = "10";
    s->Bairro = "Centro";
    s->CEP = "01310-100";
    s->Cidade = "Sao Paulo";
    s->UF = "SP";
    return t;
  }
  // Sets the layout, generates into memory and splits the text into records, so r[0] is the file
  // header. The 7 is the file number, expected as "000007" in columns 158-163 of the CNAB 240
  // header. The layout stays set on boleto after the call.
  std::vector<std::string> Remessa(L layout) {
    boleto.LayoutRemessa = layout;
    std::ostringstream saida;
    boleto.NomeArqRemessa = "santander.rem";
    boleto.GerarRemessaStream(7, saida);
    return Linhas(saida.str());
  }
  TVidoZizave boleto;
};

TEST_F(Santander, BancoDoSwitch) {
  // The pointer form of dynamic_cast yields nullptr on a mismatch, so a wrong concrete class shows
  // up as a failed expectation instead of an exception.
  EXPECT_NE(dynamic_cast<TVozuBancoSantander*>(&Banco()), nullptr);
  EXPECT_EQ(InfoTipoCobranca(TVozuTipoCobranca::cobSantander).Classe, "TVozuBancoSantander");
  EXPECT_EQ(boleto.Banco()->Numero(), 33);
  EXPECT_EQ(boleto.Banco()->Digito(), 7);
  EXPECT_EQ(boleto.Banco()->Nome(), "BANCO SANTANDER");
  EXPECT_EQ(boleto.Banco()->TamanhoMaximoNossoNum(), 12);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoArquivo(), 40);
  EXPECT_EQ(boleto.Banco()->LayoutVersaoLote(), 30);
  EXPECT_EQ(Banco().TamanhoCarteira, 3);
  EXPECT_EQ(Banco().TamanhoConta, 11);
  EXPECT_EQ(Banco().CodigosMoraAceitos, "123456");
  // By number and by index, from the INI.
  for (const char* ini : {"[Banco]\nNumero=33\n", "[Banco]\nIndiceVozu=4\n"}) {
    // A new object for each INI text, so a bank selected by the fixture or by the previous text
    // cannot satisfy the check on the name.
    TVidoZizave b;
    EXPECT_NO_THROW(b.LerTextoIni(ini)) << ini;
    EXPECT_EQ(b.Banco()->Nome(), "BANCO SANTANDER") << ini;
  }
}

TEST_F(Santander, DigitoDoNossoNumeroPorLayout) {
  struct Caso {
    const char* nosso;
    L layout;
    const char* digito;
  };
  // Weights run from the right. For 123456789012 the products add up to 272, whose rest by 11 is
  // 8, so the digit is 11 - 8 = 3. CNAB 400 takes only 6789012: the sum is 197, the rest 10, the
  // digit 1. For 123 both layouts see the same significant digits: 6 + 6 + 4 = 16, rest 5, digit
  // 6.
  const Caso casos[] = {
      {"123456789012", L::c240, "3"}, {"123456789012", L::c400, "1"},
      {"000000000123", L::c240, "6"}, {"000000000123", L::c400, "6"},
  };
  for (const Caso& c : casos) {
    boleto.LayoutRemessa = c.layout;
    TVozuTitulo* t = Titulo(c.nosso);
    EXPECT_EQ(Banco().DigitoNossoNumero(t), c.digito) << c.nosso;
  }
  // Modulo 11 with weights 2 to 9, rests 0 and 1 giving 0: the whole number
  // in CNAB 240, the last seven digits in CNAB 400.
  for (int64_t n = 1; n < 999999999999; n = n * 7 + 13) {
    // The loop visits fourteen values from 1 upwards, each about seven times the one before, so
    // short and long numbers are both covered. The bound keeps n within twelve digits, and n * 7 +
    // 13 stays far inside int64_t.
    const std::string nosso = ZerosEsquerda(n, 12);
    TVozuTitulo* t = Titulo(nosso);
    boleto.LayoutRemessa = L::c240;
    ASSERT_EQ(Banco().DigitoNossoNumero(t), std::to_string(Modulo11(nosso))) << nosso;
    // Only the layout changes between the two assertions; the title is the same object. substr(5)
    // drops the first five of twelve digits and leaves the seven that CNAB 400 uses.
    boleto.LayoutRemessa = L::c400;
    ASSERT_EQ(Banco().DigitoNossoNumero(t), std::to_string(Modulo11(nosso.substr(5)))) << nosso;
  }
}

TEST_F(Santander, NossoNumeroImpressoCampoLivreECarteira) {
  boleto.LayoutRemessa = L::c240;
  TVozuTitulo* t = Titulo("123456789012");
  boleto.Configuracoes()->WebService()->VersaoDF = "";
  EXPECT_EQ(Banco().FormataNossoNumero(t), "123456789012 3");
  // The literals are split by field: a fixed 9, the seven-digit assignor code, the nosso número
  // with its check digit in thirteen positions, a 0 and the three-digit carteira. Together they
  // make the 25 digits of a free field.
  EXPECT_EQ(Banco().ComporCampoLivre(t), "9" "1234567" "1234567890123" "0" "101");
  boleto.Configuracoes()->WebService()->VersaoDF = "V1";
  EXPECT_EQ(Banco().FormataNossoNumero(t), "123456789012");
  // In this mode the check digit is left out and a zero in front keeps the nosso número thirteen
  // wide, so the fields after it do not move.
  EXPECT_EQ(Banco().ComporCampoLivre(t), "9" "1234567" "0123456789012" "0" "101");
  EXPECT_EQ(Banco().FormataCodigoCedente(t), "1234-5/1234567");
  // Short carteiras are rewritten by printing the nosso número.
  const std::pair<const char*, const char*> carteiras[] = {{"4", "102"}, {"5", "101"}, {"6", "201"}, {"7", "007"}};
  // 4, 5 and 6 are translated to other codes, while 7 is merely zero-filled to three digits. The
  // CNAB 400 detail shows the reverse direction: carteira 101 is written there as 5.
  for (const auto& [antes, depois] : carteiras) {
    t->SetCarteira(antes);
    // The returned text is ignored because the side effect is what counts: formatting writes the
    // new carteira back into the title. Code that prints first and reads the carteira later sees
    // the rewritten value.
    Banco().FormataNossoNumero(t);
    EXPECT_EQ(t->Carteira(), depois) << antes;
  }
}

// Each vector supplies the assignor, carteira, number, due date and amount. The barcode composed
// from them is then compared with the published free field, barcode, typeable line and printed
// number. Vectors marked inconsistent take a shorter path.
TEST_F(Santander, VetoresPublicados) {
  int vistos = 0, inconsistentes = 0;
  for (const auto& v : VetoresDoBanco("033")) {
    ++vistos;
    const std::string id = v["id"];
    const auto& e = v["inputs"];
    boleto.Cedente()->CodigoCedente = v["beneficiario_args"]["codigo"].get<std::string>();
    boleto.Cedente()->Modalidade = v["account"]["CarteiraPadrao"].get<std::string>();
    // Upstream's older generation prints 13 digits before the hyphen: the
    // free field without the check digit, as "V1" writes it.
    const std::string impresso = e["nossoNumeroFormatado"];
    // The position of the hyphen decides the mode: index 13 means thirteen digits come before it.
    // VersaoDF has to be set for every vector, since the setting from the previous pass is still
    // in boleto.
    const bool v1 = impresso.find('-') == 13;
    boleto.Configuracoes()->WebService()->VersaoDF = v1 ? "V1" : "";
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->SetCarteira(v["account"]["CarteiraPadrao"].get<std::string>());
    t->SetNossoNumero(e["nossoNumero"].get<std::string>());
    const std::string dia = e["anoMesDia"];
    // The date is cut by position, year at 0-3, month at 5-6 and day at 8-9, so the separators are
    // skipped whatever they are.
    t->SetVencimento(EncodeDate(std::stoi(dia.substr(0, 4)), std::stoi(dia.substr(5, 2)), std::stoi(dia.substr(8, 2))));
    t->SetValorDocumento(Currency::FromDouble(std::stod(e["valorTitulo"].get<std::string>())));
    const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
    // Index 4 is the fifth position of the barcode, which holds the general check digit. It is
    // recomputed by the test helper, so this check also covers the vectors whose published barcode
    // cannot be used for comparison.
    EXPECT_EQ(barras[4], DigitoGeralBarras(barras)) << id;
    EXPECT_EQ(Banco().ComporCampoLivre(t), v["campo_livre"]) << id;
    if (v["status"] == "inconsistent-upstream") {
      // Upstream's barcode carries a wrong check digit: ours differs there.
      ++inconsistentes;
      const std::string deles = v["barcode"];
      // Confirms that the published digit really disagrees with the rest of its own barcode. A
      // vector wrongly marked as inconsistent would fail here instead of hiding a difference of
      // ours.
      EXPECT_NE(deles[4], DigitoGeralBarras(deles)) << id;
      EXPECT_NE(barras, deles) << id;
      // With index 4 cut out of both strings everything else must be equal, so the check digit is
      // the only difference tolerated.
      EXPECT_EQ(barras.substr(0, 4) + barras.substr(5), deles.substr(0, 4) + deles.substr(5)) << id;
      // The typeable line repeats the general check digit, so the published line cannot match
      // either and the remaining comparisons are skipped.
      continue;
    }
    EXPECT_EQ(barras, v["barcode"]) << id;
    EXPECT_EQ(boleto.Banco()->ComporLinhaDigitavel(barras, t), v["linha_digitavel"]) << id;
    // Printed with a blank where upstream has a hyphen; "V1" prints no digit.
    const std::string doze = impresso.substr(impresso.find('-') - 12, 12);
    EXPECT_EQ(Banco().FormataNossoNumero(t), v1 ? doze : doze + " " + impresso.substr(impresso.size() - 1)) << id;
  }
  // The totals keep the loop from passing with nothing checked, for example when the vectors are
  // not found. They must be updated together with the vector set.
  EXPECT_EQ(vistos, 25);
  EXPECT_EQ(inconsistentes, 7);
}

// The validator judges every barcode and typeable line the layout composes:
// the vectors' inputs in both generations and a title of each carteira.
TEST_F(Santander, BarrasELinhasPassamNoValidador) {
  const std::string juiz = std::string(VERO_SOURCE_DIR) + "/testsupport/juiz-boleto";
  // An assertion, because without the installed module the node command below cannot give a useful
  // answer; the message says how to install it.
  ASSERT_TRUE(std::filesystem::exists(juiz + "/node_modules/boleto-brasileiro-validator"))
      << "run scripts/install-test-deps.sh";
  std::vector<std::string> codigos;
  for (const char* versao : {"", "V1"}) {
    boleto.Configuracoes()->WebService()->VersaoDF = versao;
    for (const char* carteira : {"101", "102", "201"}) {
      for (const char* nosso : {"1", "13724", "123456789012"}) {
        TVozuTitulo* t = Titulo(nosso, 297.46);
        // Replaces the 101 that Titulo sets. Two modes, three carteiras and three numbers give 18
        // titles, each adding a barcode and a typeable line, so 36 codes are judged.
        t->SetCarteira(carteira);
        const std::string barras = boleto.Banco()->ComporCodigoBarras(t);
        codigos.push_back(barras);
        codigos.push_back(boleto.Banco()->ComporLinhaDigitavel(barras, t));
      }
    }
  }
  // All codes go to a single node process as separate arguments. The single quotes keep a code
  // containing blanks together as one argument.
  std::string comando = "node '" + juiz + "/validar.js'";
  for (const std::string& c : codigos) comando += " '" + c + "'";
  FILE* saida = ::popen(comando.c_str(), "r");
  ASSERT_NE(saida, nullptr);
  std::string respostas;
  char bloco[256];
  while (size_t n = std::fread(bloco, 1, sizeof bloco, saida)) respostas.append(bloco, n);
  // The output is read to its end before pclose, which waits for the process and returns its exit
  // status. On failure the text collected so far is printed with the assertion.
  ASSERT_EQ(::pclose(saida), 0) << respostas;
  std::string esperado;
  for (size_t i = 0; i < codigos.size(); ++i) esperado += "ok\n";
  // One "ok" line is expected for each code. Comparing the whole text means a missing answer or an
  // additional line fails as well as a rejected code.
  EXPECT_EQ(respostas, esperado);
}

TEST_F(Santander, EspecieDoDocumento) {
  struct Caso {
    const char* especie;
    const char* c240;  // nullptr: refused
    const char* c400;
  };
  // CNAB 400 passes an unlisted text through unchanged, while CNAB 240 refuses it. Surrounding
  // blanks are trimmed but case matters: " DM " equals "DM", "dm" does not. A numeric code may be
  // accepted directly by CNAB 240, as "02" and "98" are, yet "31" is refused although "BCC"
  // produces it.
  const Caso casos[] = {
      {"DM", "02", "01"},   {"DS", "04", "06"},   {"NP", "12", "02"},   {"NR", "13", "NR"}, {"NS", nullptr, "03"},
      {"RC", "17", "05"},   {"AP", "20", "AP"},   {"LC", nullptr, "07"}, {"BCC", "31", "19"}, {"BDP", "32", "08"},
      {"BDA", "33", "BDA"}, {"CH", "97", "CH"},   {"ND", "98", "ND"},   {" DM ", "02", "01"}, {"dm", nullptr, "dm"},
      {"31", nullptr, "31"}, {"02", "02", "02"},  {"98", "98", "98"},   {"XX", nullptr, "XX"},
  };
  for (const Caso& c : casos) {
    TVozuTitulo* t = Titulo("1");
    t->EspecieDoc = c.especie;
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(Banco().CodigoEspecieDoc(t), c.c400) << c.especie;
    boleto.LayoutRemessa = L::c240;
    if (c.c240 != nullptr) {
      EXPECT_EQ(Banco().CodigoEspecieDoc(t), c.c240) << c.especie;
      continue;
    }
    // A plain try block instead of EXPECT_THROW, so the message can be compared too. ADD_FAILURE
    // is reached only when the call returns normally.
    try {
      Banco().CodigoEspecieDoc(t);
      ADD_FAILURE() << c.especie;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "Espécie de documento informada incorretamente!") << c.especie;
    }
  }
}

TEST_F(Santander, CodigosDoTitulo) {
  TVozuTitulo* t = Titulo("1");
  const std::pair<TVozuPessoa, const char*> pessoas[] = {
      {TVozuPessoa::pFisica, "01"}, {TVozuPessoa::pJuridica, "02"}, {TVozuPessoa::pOutras, "99"}, {TVozuPessoa::pNenhum, "00"}};
  for (const auto& [p, codigo] : pessoas) {
    t->Sacado()->Pessoa = p;
    EXPECT_EQ(Banco().CodigoTipoSacado(t), codigo);
  }
  using C = TVozuCaracTitulo;
  // Several characteristics share a code, for instance tcVinculada, tcDireta and
  // tcSimplesRapComReg all give 5, so the type cannot be recovered from the code alone.
  const std::pair<C, const char*> caracs[] = {
      {C::tcSimples, "1"},          {C::tcVinculada, "5"}, {C::tcCaucionada, "3"},
      {C::tcDescontada, "4"},       {C::tcVendor, "1"},    {C::tcDireta, "5"},
      {C::tcSimplesRapComReg, "5"}, {C::tcCaucionadaRapComReg, "6"}, {C::tcDiretaEspecial, "1"}};
  for (const auto& [c, codigo] : caracs) {
    t->CaracTitulo = c;
    EXPECT_EQ(Banco().CodigoCaracTitulo(t), codigo);
  }
  t->SetTipoDiasProtesto(TVozuTipoDiasIntrucao::diUteis);
  // Business days give 2 and calendar days give 1.
  EXPECT_EQ(Banco().CodigoTipoDiasProtesto(t), "2");
  t->SetTipoDiasProtesto(TVozuTipoDiasIntrucao::diCorridos);
  EXPECT_EQ(Banco().CodigoTipoDiasProtesto(t), "1");
}

TEST_F(Santander, ProtestoEBaixa) {
  struct Caso {
    L layout;
    int diasDepois;  // protest date after the due date; 0: none
    int diasProtesto;
    const char *i1, *i2;
    const char* codigo;  // nullptr: refused
    const char *i1Depois, *i2Depois;
  };
  // In CNAB 240 the code joins the first instruction, two digits of days and the second
  // instruction: "9", 10 and "3" give "9103". Without a protest date blank instructions become 0
  // and 2, giving "0002"; with one they become 1 and 1. CNAB 400 returns just the days and puts
  // "06" into the first free instruction, unless one of the two already holds it.
  const Caso casos[] = {
      {L::c240, 0, 0, "", "", "0002", "0", "2"},
      {L::c240, 10, 10, " ", " 1 ", "1101", "1", "1"},
      {L::c240, 10, 10, "9", "3", "9103", "9", "3"},
      {L::c240, 10, 150, "2", "", "2152", "2", "2"},
      {L::c240, 10, 10, "", "4", nullptr, "1", "4"},
      {L::c400, 10, 0, "", "", "10", "06", ""},
      {L::c400, 10, 0, "01", "", "10", "01", "06"},
      {L::c400, 10, 0, "", "06", "10", "", "06"},
      {L::c400, 0, 0, "", "", "00", "", ""},
  };
  for (const Caso& c : casos) {
    boleto.LayoutRemessa = c.layout;
    TVozuTitulo* t = Titulo("1");
    // The CNAB 400 rows set only the date and still expect "10", so the number of days follows
    // from the distance to the due date. SetDiasDeProtesto comes afterwards and therefore has the
    // last word where a row gives a count.
    if (c.diasDepois > 0) t->SetDataProtesto(t->Vencimento() + c.diasDepois);
    if (c.diasProtesto > 0) t->SetDiasDeProtesto(c.diasProtesto);
    t->Instrucao1 = c.i1;
    t->Instrucao2 = c.i2;
    if (c.codigo != nullptr) {
      EXPECT_EQ(Banco().CodigoProtestoBaixa(t), c.codigo) << c.i1 << "/" << c.i2;
    } else {
      try {
        Banco().CodigoProtestoBaixa(t);
        ADD_FAILURE() << c.i2;
      } catch (const vero::rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Código de Baixa/Devolução informado incorretamente!");
      }
    }
    // CodigoProtestoBaixa also normalises the two instructions in the title, trimming them and
    // filling in defaults. The check runs after the refused row too: its first instruction has
    // already become "1" when the exception leaves the call.
    EXPECT_EQ(t->Instrucao1, c.i1Depois) << c.i1 << "/" << c.i2;
    EXPECT_EQ(t->Instrucao2, c.i2Depois) << c.i1 << "/" << c.i2;
  }
}

TEST_F(Santander, Remessa240CampoACampo) {
  // Three titles pick different sets of segments. This one has a fine and three messages and gets
  // P, Q, R and S; the second is a write-off; the third has no fine, so it gets no R but still
  // gets an S with blank text.
  TVozuTitulo* a = Titulo("123456789012");
  a->SeuNumero = "SEU-1";
  a->EspecieDoc = "BCC";
  a->PercentualMulta = 2;
  a->DataMulta = EncodeDate(2025, 3, 11);
  // The first two lines share segment R, forty columns each, and the third goes to segment S.
  a->Mensagem = {"linha um", "linha dois", "linha tres"};
  TVozuTitulo* b = Titulo("77", 10);
  b->OcorrenciaOriginal()->Tipo = T::toRemessaBaixar;
  TVozuTitulo* c = Titulo("88", 20);
  // A short CEP is filled on both sides: 1234 becomes 01234 and then 01234000 in segment Q.
  c->Sacado()->CEP = "1234";
  const std::vector<std::string> r = Remessa(L::c240);
  // Header, lot header, P Q R S, P, P Q S, trailers.
  ASSERT_EQ(r.size(), 12u);
  const std::string hoje = Hoje("ddmmyyyy");
  // Each entry is a first column counted from 1, a length and the expected text. Pos takes a first
  // and a last column instead, so the two notations must not be mixed when fields are added.
  ConferePosicoes(r[0], 240,
                  {{1, 8, "03300000"}, {9, 8, Brancos(8)}, {17, 1, "2"}, {18, 15, "011222333000181"},
                   {33, 15, "123400001234567"}, {48, 25, Brancos(25)}, {73, 30, PadRight("Cedente de Teste", 30)},
                   {103, 30, PadRight("BANCO SANTANDER", 30)}, {133, 10, Brancos(10)}, {143, 1, "1"},
                   {144, 8, hoje}, {152, 6, Brancos(6)}, {158, 6, "000007"}, {164, 3, "040"}, {167, 74, Brancos(74)}},
                  "header de arquivo");
  ConferePosicoes(r[1], 240,
                  {{1, 17, "03300011R01  030 "}, {18, 1, "2"}, {19, 15, "011222333000181"}, {34, 20, Brancos(20)},
                   {54, 15, "123400001234567"}, {69, 5, Brancos(5)}, {74, 30, PadRight("Cedente de Teste", 30)},
                   {104, 80, Brancos(80)}, {184, 8, "00000007"}, {192, 8, hoje}, {200, 41, Brancos(41)}},
                  "header de lote");
  // The nosso número occupies thirteen columns from 45, twelve digits and the CNAB 240 check digit
  // 3. The amount is in cents, 150.25 as 15025. "BCC" appears as 31, and columns 221-224 hold the
  // "0002" that CodigoProtestoBaixa gives for a title without protest.
  ConferePosicoes(r[2], 240,
                  {{1, 17, "0330001300001P 01"}, {18, 4, "1234"}, {22, 1, "5"}, {23, 9, "012345678"},
                   {32, 1, "9"}, {33, 9, "012345678"}, {42, 1, "9"}, {43, 2, "  "}, {45, 13, "1234567890123"},
                   {58, 1, "1"}, {59, 1, "2"}, {60, 1, "1"}, {61, 2, "  "}, {63, 15, PadRight("DOC-123456789012", 15)},
                   {78, 8, "00000000"}, {86, 15, "000000000015025"}, {101, 5, "00000"}, {106, 1, " "},
                   {107, 2, "31"}, {109, 1, "N"}, {110, 8, "01032025"}, {118, 9, "300000000"},
                   {127, 15, Zeros(15)}, {196, 25, PadRight("SEU-1", 25)}, {221, 4, "0002"}, {225, 5, "00000"},
                   {230, 11, Brancos(11)}},
                  "segmento P");
  // Street and number are joined with blanks, and the blank that would precede the empty
  // complement remains before the padding.
  ConferePosicoes(r[3], 240,
                  {{1, 17, "0330001300002Q 01"}, {18, 1, "2"}, {19, 15, "012345678000195"},
                   {34, 40, PadRight("Compradora", 40)}, {74, 40, PadRight("Rua A 10 ", 40)},
                   {114, 15, PadRight("Centro", 15)}, {129, 8, "01310100"}, {137, 15, PadRight("Sao Paulo", 15)},
                   {152, 2, "SP"}, {210, 12, Zeros(12)}, {222, 19, Brancos(19)}},
                  "segmento Q");
  // A percentage fine is written with two decimals, so 2 becomes 200 in fifteen columns, after the
  // type and the date of the fine.
  ConferePosicoes(r[4], 240,
                  {{1, 17, "0330001300003R 01"}, {66, 1, "2"}, {67, 8, "11032025"}, {75, 15, "000000000000200"},
                   {90, 10, Brancos(10)}, {100, 80, PadRight("linha um", 40) + PadRight("linha dois", 40)},
                   {180, 61, Brancos(61)}},
                  "segmento R");
  ConferePosicoes(r[5], 240,
                  {{1, 18, "0330001300004S 012"}, {19, 200, PadRight("linha tres", 200)}, {219, 22, Brancos(22)}},
                  "segmento S");
  // A write-off is segment P alone; the numbering follows the records written.
  ConferePosicoes(r[6], 240, {{1, 17, "0330001300005P 02"}, {45, 13, "0000000000779"}}, "baixa");
  ConferePosicoes(r[7], 240, {{1, 17, "0330001300006P 01"}}, "terceiro P");
  ConferePosicoes(r[8], 240, {{1, 17, "0330001300007Q 01"}, {129, 8, "01234000"}}, "terceiro Q");
  ConferePosicoes(r[9], 240, {{1, 18, "0330001300008S 012"}, {19, 200, Brancos(200)}}, "terceiro S");
  // The lot trailer counts the lot's own records, both lot header and lot trailer included: 12
  // records in the file less the file header and file trailer are 10.
  ConferePosicoes(r[10], 240, {{1, 17, "03300015         "}, {18, 6, "000010"}, {24, 217, Brancos(217)}},
                  "trailer de lote");
  // One lot and twelve records, this trailer included.
  ConferePosicoes(r[11], 240, {{1, 17, "03399999         "}, {18, 12, "000001000012"}, {30, 211, Brancos(211)}},
                  "trailer de arquivo");
}

TEST_F(Santander, Remessa240SegmentoPIXEJuros) {
  boleto.Cedente()->PIX()->TipoChavePIX = TVozuPIXTipoChave::tchEmail;
  boleto.Cedente()->PIX()->Chave = "pix@exemplo.com.br";
  TVozuTitulo* t = Titulo("5");
  t->GetQrCode()->emv = "emv";
  t->GetQrCode()->txId = "TX123";
  // The fine is what brings in segment R, making five segments for one title and nine records in
  // the file.
  t->PercentualMulta = 1;
  const std::vector<std::string> r = Remessa(L::c240);
  ASSERT_EQ(r.size(), 9u);
  // Column 14 of records 2 to 6 gives the order of the segments: Y-03 stands between R and S, and
  // S remains the last one of the title.
  EXPECT_EQ(Pos(r[2], 14, 14) + Pos(r[3], 14, 14) + Pos(r[4], 14, 14) + Pos(r[5], 14, 14) + Pos(r[6], 14, 14),
            "PQRYS");
  // An e-mail key is type 4. Key and txId keep their case here, while the CNAB 400 record writes
  // them in capitals.
  ConferePosicoes(r[5], 240,
                  {{1, 19, "0330001300004Y 0103"}, {20, 61, Brancos(61)}, {81, 1, "4"},
                   {82, 77, PadRight("pix@exemplo.com.br", 77)}, {159, 35, PadRight("TX123", 35)},
                   {194, 47, Brancos(47)}},
                  "segmento Y-03");
  EXPECT_EQ(Pos(r[7], 18, 23), "000007");
  EXPECT_EQ(Pos(r[8], 24, 29), "000009");
}

TEST_F(Santander, Remessa400CampoACampo) {
  // CNAB 400 has room for seven digits of the nosso número, so 12345678 is sent as 2345678 and the
  // check digit is calculated over those seven.
  TVozuTitulo* a = Titulo("12345678", 100.10);
  a->SeuNumero = "SEU-1";
  a->PercentualMulta = 2.5;
  a->DataMulta = EncodeDate(2025, 3, 11);
  a->SetDataProtesto(EncodeDate(2025, 3, 20));
  // Three messages fit in a record, so five need two records. The empty fourth message keeps its
  // slot as fifty blanks, which leaves "cinco" in the second slot. The accent in the first
  // disappears and the text is written in capitals.
  a->Mensagem = {"mensagem é um", "dois", "tres", "", "cinco"};
  Titulo("9", 50.05);
  const std::vector<std::string> r = Remessa(L::c400);
  // Header, detail, two messages, detail, one message, trailer.
  ASSERT_EQ(r.size(), 7u);
  ConferePosicoes(r[0], 400,
                  {{1, 26, "01REMESSA01COBRANCA       "}, {27, 20, "00000123400001234567"},
                   {47, 30, PadRight("CEDENTE DE TESTE", 30)}, {77, 18, "033SANTANDER      "},
                   {95, 6, Hoje("ddmmyy")}, {101, 16, Zeros(16)}, {117, 275, Brancos(275)}, {392, 9, "000000001"}},
                  "header");
  // Column 78 holds a 4 followed by the fine, 2.5 percent as 0250. Carteira 101 becomes 5 in
  // column 108, followed by occurrence 01. The protest date, ten days after the due date, puts 06
  // in the first instruction at 157 and 10 in the days at 392.
  ConferePosicoes(
      r[1], 400,
      {{1, 17, "10211222333000181"}, {18, 20, "12340000123456700000"}, {38, 25, PadRight("SEU-1", 25)},
       {63, 7, "2345678"}, {70, 1, std::to_string(Modulo11("2345678"))}, {71, 6, "000000"}, {77, 1, " "},
       {78, 5, "40250"}, {83, 15, Zeros(15)}, {98, 4, Brancos(4)}, {102, 6, "110325"}, {108, 3, "501"},
       {111, 10, PadRight("DOC-123456", 10)}, {121, 6, "100325"}, {127, 13, "0000000010010"}, {140, 3, "033"},
       {143, 5, "12345"}, {148, 3, "01N"}, {151, 6, "010325"}, {157, 4, "0600"}, {219, 16, "0212345678000195"},
       {235, 40, PadRight("COMPRADORA", 40)}, {275, 40, PadRight("RUA A 10", 40)}, {315, 12, PadRight("CENTRO", 12)},
       {327, 8, "01310100"}, {335, 15, PadRight("SAO PAULO", 15)}, {350, 2, "SP"}, {352, 30, Brancos(30)},
       {382, 4, " I89"}, {386, 6, Brancos(6)}, {392, 3, "10 "}, {395, 6, "000002"}},
      "detalhe");
  ConferePosicoes(r[2], 400,
                  {{1, 17, "2" + Brancos(16)}, {18, 20, "00000123400001234567"}, {38, 10, Brancos(10)},
                   {48, 52, "01" + PadRight("MENSAGEM E UM", 50)}, {100, 52, "02" + PadRight("DOIS", 50)},
                   {152, 52, "02" + PadRight("TRES", 50)}, {204, 179, Brancos(179)}, {383, 12, "I89" + Brancos(9)},
                   {395, 6, "000003"}},
                  "mensagem");
  ConferePosicoes(r[3], 400, {{48, 52, "01" + Brancos(50)}, {100, 52, "02" + PadRight("CINCO", 50)}, {395, 6, "000004"}},
                  "segunda mensagem");
  // The second title has no messages but still gets a message record of its own, so it occupies
  // records 5 and 6 and the trailer is number 7.
  EXPECT_EQ(Pos(r[4], 1, 1) + Pos(r[4], 63, 69) + Pos(r[4], 392, 400), "10000009" "00 000005");
  // The trailer carries the record count and the sum of the titles in cents: 100.10 + 50.05 =
  // 150.15, written as 15015.
  ConferePosicoes(r[6], 400, {{1, 20, "9000007" "0000000015015"}, {21, 374, Zeros(374)}, {395, 6, "000007"}},
                  "trailer");
}

TEST_F(Santander, Remessa400RegistroPIX) {
  boleto.Cedente()->PIX()->TipoChavePIX = TVozuPIXTipoChave::tchAleatoria;
  boleto.Cedente()->PIX()->Chave = "abc-def";
  TVozuTitulo* t = Titulo("1", 12.34);
  t->TipoPagamento = TTipo_Pagamento::tpAceita_Qualquer_Valor;
  t->QtdeParcelas = 3;
  t->GetQrCode()->emv = "emv";
  t->GetQrCode()->txId = "tx9";
  const std::vector<std::string> r = Remessa(L::c400);
  ASSERT_EQ(r.size(), 5u);
  // The PIX record directly follows its detail and takes the next sequence number, 3. The amount
  // fills eighteen columns twice: thirteen digits in cents, 1234, followed by five zeros. The
  // three instalments appear as 03 in columns 4-5.
  ConferePosicoes(r[2], 400,
                  {{1, 6, "801032"}, {7, 18, "0000000001234" "00000"}, {25, 18, "0000000001234" "00000"},
                   {43, 1, "5"}, {44, 77, PadRight("ABC-DEF", 77)}, {121, 35, PadRight("TX9", 35)},
                   {156, 239, Brancos(239)}, {395, 6, "000003"}},
                  "PIX");
}

// The index's sample with a valid tax number where the layout reads it.
std::string ComCNPJValido(std::string texto, const Linha& l) {
  // Offset 18 is column 19, the last fourteen of the fifteen tax number columns in the file
  // header. The replacement has the same length, so no later column moves.
  if (l.layout == "240") return texto.replace(18, 14, "11222333000181");
  const size_t l1 = texto.find('\n') + 1;
  // In CNAB 400 the number is taken from the first detail, columns 4-17, so the offset counts from
  // the start of the second line.
  return texto.replace(l1 + 3, 14, "11222333000181");
}

// Each matching file is read by two new objects, without and with the check digit in the nosso
// número, and then by a third that must refuse it.
TEST_F(Santander, RetornosDoIndice) {
  int lidos = 0;
  for (const Linha& l : LerIndice()) {
    if (l.bankCode != "033" || l.remessaRetorno != "retorno") continue;
    ++lidos;
    const std::string copia = ::testing::TempDir() + "/santander-" + std::to_string(lidos) + ".ret";
    {
      // The inner block closes the stream before LerRetorno opens the copy by name; otherwise the
      // text could still be in the buffer. Binary mode keeps the sample's line ends as they are.
      std::ofstream f(copia, std::ios::binary);
      f << ComCNPJValido(LerArquivo(kCnab + "/" + l.path), l);
    }
    for (bool completo : {false, true}) {
      TVidoZizave b;
      b.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSantander);
      b.LeCedenteRetorno = true;
      b.LerNossoNumeroCompleto = completo;
      b.NomeArqRetorno = copia;
      ASSERT_NO_THROW(b.LerRetorno()) << l.path;
      // An assertion because the next lines take object 0, which must exist. Only the first title
      // of each file is checked in detail.
      ASSERT_EQ(b.ListadeBoletos()->Count(), Detalhes(l)) << l.path;
      EXPECT_EQ(b.Banco()->TamanhoMaximoNossoNum(), 12);
      TVozuTitulo* t = b.ListadeBoletos()->GetObject(0);
      if (l.layout == "240") {
        EXPECT_EQ(b.Cedente()->Nome, "EMPRESA DE TESTE E NOME GRANDE");
        EXPECT_EQ(b.DataArquivo, EncodeDate(2014, 6, 4));
        EXPECT_EQ(b.NumeroArquivo, 77);
        // With the check digit the number is thirteen long. For 104 the sum is 4 * 2 + 1 * 4 = 12,
        // the rest is 1, and a rest of 1 gives digit 0.
        EXPECT_EQ(t->GetNossoNumero(), completo ? "0000000001040" : "000000000104") << l.path;
        EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoLiquidadoAposBaixaOuNaoRegistro);
        EXPECT_EQ(t->Vencimento(), EncodeDate(2014, 6, 4));
        EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(10));
        EXPECT_EQ(t->ValorPago, Currency::FromDouble(11));
        EXPECT_EQ(t->DataCredito, EncodeDate(2014, 6, 5));
      } else {
        // 63-69, or 63-70 with the check digit.
        EXPECT_EQ(t->GetNossoNumero(), completo ? "000000000019" : "000000000001") << l.path;
        EXPECT_EQ(t->Carteira(), "0");  // a zero carteira stays as read
        EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado) << l.path;
        EXPECT_EQ(t->ValorDocumento(), Currency::FromDouble(100));
        EXPECT_EQ(t->Vencimento(), EncodeDate(2016, 10, 20));
        if (l.path.find("pix") != std::string::npos) {
          EXPECT_EQ(t->GetQrCode()->txId, "id-da-transcao-pix") << l.path;
          EXPECT_FALSE(t->GetQrCode()->emv.empty());
        }
      }
    }
    // Without LeCedenteRetorno an assignor that is not the file's is refused.
    TVidoZizave outro;
    outro.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSantander);
    outro.NomeArqRetorno = copia;
    EXPECT_THROW(outro.LerRetorno(), EVidoZizave) << l.path;
  }
  // Protects the loop against an index that matches nothing, in which case no file would have been
  // read.
  EXPECT_EQ(lidos, 4);
}

TEST_F(Santander, RetornoDeOutroBancoRecusado) {
  struct Caso {
    std::string primeira;
    const char* mensagem;
  };
  std::string h240(240, ' '), h400(400, ' ');
  // The bank code stands in columns 1-3 of a CNAB 240 header but in 77-79 of a CNAB 400 header, so
  // each record gets the foreign code in its own place.
  Por(h240, 1, "341");
  Por(h400, 77, "341");
  boleto.NomeArqRetorno = "ret.txt";
  boleto.LayoutRemessa = L::c240;
  try {
    // The processing methods are called directly with ready-made records, so the layout is set by
    // hand and the refusal being tested is the bank class's own. The two messages are different
    // texts: the CNAB 240 one breaks the line before the bank's name.
    Banco().ProcessarRetorno240({h240, h240});
    ADD_FAILURE();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "ret.txtnão é um arquivo de retorno do banco\r\nBANCO SANTANDER");
  }
  boleto.LayoutRemessa = L::c400;
  try {
    Banco().ProcessarRetorno400({h400, h400});
    ADD_FAILURE();
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "ret.txtnão é um arquivo de retorno do BANCO SANTANDER");
  }
}

// A CNAB 240 return at the layout's positions from a remittance's segments
// P: T and U per title with the entry confirmed, a Y-03 after the first.
std::string Retorno240De(const std::vector<std::string>& remessa) {
  std::string retorno;
  auto linha = [&retorno](const std::string& l) { retorno += l + "\r\n"; };
  std::string cabecalho = remessa[0];
  // Agency, its digit, nine account digits and the account digit fill fifteen columns, exactly
  // replacing the transmission code that the remittance has in 33-47.
  Por(cabecalho, 33, "1234" "5" "012345678" "9");
  // Column 143 holds 1 in a remittance and 2 in a return.
  Por(cabecalho, 143, "2");
  linha(cabecalho);
  linha(remessa[1]);
  int n = 0;
  for (const std::string& p : remessa) {
    // Column 8 is 3 in detail records, and column 14 names the segment. Headers, trailers and the
    // other segments are passed over, so each title contributes one T and one U.
    if (Pos(p, 8, 8) != "3" || Pos(p, 14, 14) != "P") continue;
    std::string t(240, ' '), u(240, ' ');
    Por(t, 1, "0330001300001T 02");
    Por(t, 41, Pos(p, 45, 57));  // nosso número and its digit
    Por(t, 54, "1");
    Por(t, 55, Pos(p, 63, 77));
    Por(t, 70, Pos(p, 78, 100));  // due date and amount
    Por(t, 101, Pos(p, 196, 220));
    Por(t, 128, "2" "012345678000195" + PadRight("COMPRADORA", 40));
    // The last ten zeros fill columns 209-218, the reason codes; zeros there mean that no reason
    // was given.
    Por(t, 194, Zeros(15) + "0000000000");
    Por(u, 1, "0330001300002U 02");
    // Sixty zeros lead up to column 78, where the title's amount is written twice, first as the
    // amount paid. After thirty more zeros come two dates, the occurrence date first, in ddmmyyyy
    // order.
    Por(u, 18, Zeros(60) + Pos(p, 86, 100) + Pos(p, 86, 100) + Zeros(30) + "1003202511032025");
    linha(t);
    // The Y-03 is placed between the first title's T and U, so a reader must still join the U to
    // the title opened by the T after meeting another segment.
    if (n++ == 0) {
      std::string y(240, ' ');
      Por(y, 1, "0330001300003Y 0103");
      Por(y, 82, "qr.exemplo.com/v2/abc");
      Por(y, 159, "TXID0001");
      linha(y);
    }
    linha(u);
  }
  // The last two records are the lot and file trailers, copied unchanged, so their counts remain
  // those of the remittance and not of the text built here.
  linha(remessa[remessa.size() - 2]);
  linha(remessa.back());
  return retorno;
}

TEST_F(Santander, Remessa240LidaDeVoltaPorUmRetorno) {
  boleto.Configuracoes()->WebService()->VersaoDF = "";
  Titulo("123456789012", 10.5)->SeuNumero = "A1";
  Titulo("42", 20.25)->SeuNumero = "B2";
  const std::vector<std::string> remessa = Remessa(L::c240);
  std::istringstream entrada(Retorno240De(remessa));
  TVidoZizave lido;
  lido.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSantander);
  // LeCedenteRetorno is not set on this object, so its tax number, agency and account must agree
  // with the header or the return is refused.
  lido.Cedente()->SetCNPJCPF("11222333000181");
  lido.Cedente()->SetAgencia("1234");
  lido.Cedente()->SetConta("12345678");
  lido.LerNossoNumeroCompleto = true;
  ASSERT_NO_THROW(lido.LerRetorno(entrada));
  ASSERT_EQ(lido.ListadeBoletos()->Count(), 2);
  EXPECT_EQ(lido.Cedente()->Agencia(), "1234");
  // The account comes back zero-filled to eleven digits, the bank's TamanhoConta.
  EXPECT_EQ(lido.Cedente()->Conta(), "00012345678");
  // Amounts are in cents; multiplying by 100 below gives the raw Currency value, which has four
  // decimals: 10.50 is 1050 cents and 105000 raw. For 42 the check digit comes from 2 * 2 + 4 * 3
  // = 16, rest 5, digit 6.
  const std::pair<const char*, int64_t> esperados[] = {{"1234567890123", 1050}, {"0000000000426", 2025}};
  for (int i = 0; i < 2; ++i) {
    TVozuTitulo* t = lido.ListadeBoletos()->GetObject(i);
    EXPECT_EQ(t->GetNossoNumero(), esperados[i].first);
    EXPECT_EQ(t->ValorDocumento().Raw(), esperados[i].second * 100);
    EXPECT_EQ(t->ValorPago.Raw(), esperados[i].second * 100);
    EXPECT_EQ(t->Vencimento(), EncodeDate(2025, 3, 10));
    EXPECT_EQ(t->DataOcorrencia, EncodeDate(2025, 3, 10));
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroConfirmado);
    EXPECT_EQ(t->OcorrenciaOriginal()->Descricao(), "02-Entrada Tít.Confirmada");
    // The field is 25 columns wide and is read with its padding, so it is trimmed before the
    // comparison.
    EXPECT_EQ(vero::rtl::Trim(t->SeuNumero), i == 0 ? "A1" : "B2");
    EXPECT_EQ(t->Sacado()->NomeSacado, "COMPRADORA");
    EXPECT_EQ(t->Sacado()->CNPJCPF, "012345678000195");
  }
  EXPECT_EQ(lido.ListadeBoletos()->GetObject(0)->GetQrCode()->txId, "TXID0001");
}

TEST_F(Santander, Retorno240MotivosEOcorrencias) {
  std::string cabecalho(240, ' ');
  Por(cabecalho, 1, "03300000        2011222333000181");
  Por(cabecalho, 143, "2");
  std::string trailer(240, ' ');
  Por(trailer, 1, "03399999");
  // A U before any T is skipped; lot header and trailer are not titles.
  std::string u(240, ' ');
  Por(u, 1, "0330001300001U 06");
  struct Caso {
    const char* codigo;
    const char* motivos;
    T tipo;
    std::vector<std::string> textos;
  };
  // Reasons are read in pairs of digits, "0305" being 03 and 05, and both zeros and blanks yield
  // no text. The occurrence chooses the texts: 05 is a compensation for a settlement but "Outros
  // Motivos" for an automatic write-off. The last three rows expect no text although a reason is
  // present.
  const Caso casos[] = {
      {"06", "0000000000", T::toRetornoLiquidado, {}},
      {"06", "0305      ", T::toRetornoLiquidado, {"03-No próprio banco", "05-Compensação convencional"}},
      {"17", "01", T::toRetornoLiquidadoAposBaixaOuNaoRegistro, {"01 - Outros Motivos"}},
      {"03", "0809", T::toRetornoRegistroRecusado, {"Nosso numero invalido", "Nosso numero duplicado"}},
      {"09", "05", T::toRetornoBaixaAutomatica, {"05 - Outros Motivos"}},
      {"26", "99", T::toRetornoInstrucaoRejeitada, {"99 - Outros Motivos"}},
      {"51", "01", T::toRetornoTituloDDAReconhecidoPagador, {}},
      {"24", "01", T::toRetornoRetiradoDeCartorio, {}},
      {"77", "01", T::toRemessaRegistrar, {}},
  };
  std::vector<std::string> linhas{cabecalho, "03300011T01" + Brancos(229), u};
  for (const Caso& c : casos) {
    std::string t(240, ' ');
    Por(t, 1, std::string("0330001300001T ") + c.codigo);
    Por(t, 41, "000000000001");
    Por(t, 209, c.motivos);
    linhas.push_back(t);
  }
  linhas.push_back("03300015" + Brancos(232));
  linhas.push_back(trailer);
  // The assignor is taken from the file here, so the header's number does not have to match one
  // set beforehand.
  boleto.LeCedenteRetorno = true;
  std::string texto;
  for (const std::string& l : linhas) texto += l + "\r\n";
  std::istringstream entrada(texto);
  ASSERT_NO_THROW(boleto.LerRetorno(entrada));
  // One title for each T record, even though no U follows any of them. The early U and the lot
  // records must add nothing.
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), static_cast<int>(std::size(casos)));
  for (size_t i = 0; i < std::size(casos); ++i) {
    TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(static_cast<int>(i));
    EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, casos[i].tipo) << casos[i].codigo;
    EXPECT_EQ(t->DescricaoMotivoRejeicaoComando, casos[i].textos) << casos[i].codigo;
  }
}

TEST_F(Santander, Retorno400Motivos) {
  std::string h(400, ' '), d(400, ' ');
  Por(h, 1, "02RETORNO01");
  Por(h, 47, "CEDENTE DE TESTE");
  // Not the code 033 our remittance writes, yet the file is accepted, while
  // RetornoDeOutroBancoRecusado has 341 refused in these same columns.
  Por(h, 77, "353");
  Por(h, 95, "050325");
  // After the tax number come the agency and eight account digits. The account's ninth digit and
  // its check digit stand in columns 384-385: 00001234 and 8 make 12348, filled to eleven, and the
  // 9 becomes ContaDigito.
  Por(d, 1, "10211222333000181" "1234" "00001234");
  // Eight digits are written but LerNossoNumeroCompleto is not set, so only the first seven count
  // and are filled to twelve: 000001234567.
  Por(d, 63, "12345678");
  Por(d, 108, "5");
  Por(d, 109, "03050325");
  // The reasons are three groups of three columns starting at 137. The blank group in the middle
  // is skipped without ending the list, so 001 and 023 are both kept.
  Por(d, 135, "01" "001" "   " "023");
  Por(d, 147, "100325" "0000000010010");
  Por(d, 174, "19");
  Por(d, 294, "N");
  Por(d, 384, "89");
  const std::string texto = h + "\r\n" + d + "\r\n" + "9" + Brancos(399) + "\r\n";
  boleto.LayoutRemessa = L::c400;
  boleto.LeCedenteRetorno = true;
  boleto.NomeArqRetorno = "r.ret";
  // Called directly instead of through LerRetorno, which is why the layout is set just above.
  boleto.Banco()->BancoClass()->ProcessarRetorno400(Linhas(texto));
  ASSERT_EQ(boleto.ListadeBoletos()->Count(), 1);
  TVozuTitulo* t = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_EQ(t->GetNossoNumero(), "000001234567");
  EXPECT_EQ(t->Carteira(), "005");
  EXPECT_EQ(t->EspecieDoc, "BCC");
  EXPECT_EQ(t->Aceite, TVozuAceiteTitulo::atNao);
  EXPECT_EQ(t->OcorrenciaOriginal()->Tipo, T::toRetornoRegistroRecusado);
  EXPECT_EQ(t->MotivoRejeicaoComando, (std::vector<std::string>{"001", "023"}));
  EXPECT_EQ(t->DescricaoMotivoRejeicaoComando,
            (std::vector<std::string>{"001-NOSSO NUMERO NAO NUMERICO", "023 - Outros Motivos"}));
  EXPECT_EQ(boleto.Cedente()->Nome, "CEDENTE DE TESTE");
  EXPECT_EQ(boleto.Cedente()->Conta(), "00000012348");
  EXPECT_EQ(boleto.Cedente()->ContaDigito, "9");
  EXPECT_EQ(boleto.DataArquivo, EncodeDate(2025, 3, 5));
}

TEST_F(Santander, OcorrenciasNosDoisSentidos) {
  struct Caso {
    int codigo;
    T c240, c400;
  };
  // The same number may mean different things in the two layouts: 17 is a settlement after
  // write-off in CNAB 240 but a settlement at the registry office in CNAB 400. A number without a
  // meaning in the current layout, such as 99, becomes toRetornoOutrasOcorrencias.
  const Caso casos[] = {
      {2, T::toRetornoRegistroConfirmado, T::toRetornoRegistroConfirmado},
      {17, T::toRetornoLiquidadoAposBaixaOuNaoRegistro, T::toRetornoLiquidadoEmCartorio},
      {22, T::toRetornoRetiradoDeCartorio, T::toRetornoRetiradoDeCartorio},
      {24, T::toRetornoRetiradoDeCartorio, T::toRetornoCustasCartorio},
      {25, T::toRetornoBaixaPorProtesto, T::toRetornoRecebimentoInstrucaoProtestar},
      {35, T::toRetornoTituloDDAReconhecidoPagador, T::toRetornoOutrasOcorrencias},
      {51, T::toRetornoOutrasOcorrencias, T::toRetornoTituloDDAReconhecidoPagador},
      {61, T::toRetornoConfirmacaoAlteracaoValorNominal, T::toRetornoConfirmacaoAlteracaoValorNominal},
      {62, T::toRetornoOutrasOcorrencias, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual},
      {91, T::toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual, T::toRetornoOutrasOcorrencias},
      {99, T::toRetornoOutrasOcorrencias, T::toRetornoOutrasOcorrencias},
  };
  for (const Caso& c : casos) {
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.c240) << c.codigo;
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(Banco().TipoOcorrenciaDoCodigo(c.codigo), c.c400) << c.codigo;
  }
  struct Texto {
    T tipo;
    const char *codigo240, *texto240, *codigo400, *texto400;
  };
  // The way back is not an exact inverse. In CNAB 240 both 22 and 24 lead to
  // toRetornoRetiradoDeCartorio, which is written as 24. A type with no code in the layout falls
  // back to 02, as toRetornoLiquidadoEmCartorio does in CNAB 240.
  const Texto textos[] = {
      {T::toRetornoRetiradoDeCartorio, "24", "24-Retirada de Cartório/Manutenção em Carteira", "22",
       "22-Tít. Retirado de Cartório"},
      {T::toRetornoRecebimentoInstrucaoProtestar, "19", "19-Recebimento da Instrução Protesto", "25",
       "25-Protestar Título"},
      {T::toRetornoLiquidadoEmCartorio, "02", "02-Entrada Tít.Confirmada", "17", "17-Liquidado em Cartório"},
      {T::toRetornoTituloDDAReconhecidoPagador, "35", "51-Título DDA Reconhecido Pelo Sacado", "51",
       "35-Título DDA Reconhecido Pelo Sacado"},
      {T::toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, "92", "", "63", ""},
      {T::toRetornoConfirmacaoAlteracaoValorNominal, "61", "", "61", ""},
      {T::toRetornoOutrasOcorrencias, "02", "02-Entrada Tít.Confirmada", "02", "02-Entrada Tít.Confirmada"},
  };
  for (const Texto& t : textos) {
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(t.tipo), t.codigo240) << t.texto240;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(t.tipo), t.texto240);
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(Banco().CodigoDoTipoOcorrencia(t.tipo), t.codigo400) << t.texto400;
    EXPECT_EQ(Banco().DescricaoTipoOcorrencia(t.tipo), t.texto400);
  }
}

TEST_F(Santander, OcorrenciasDeRemessa) {
  struct Caso {
    int codigo;
    T tipo;
    const char *c240, *c400;
  };
  // Discounts and changes of other data have codes of their own in CNAB 240 but are sent as 01 in
  // CNAB 400. An unlisted code such as 55 reads as toRemessaRegistrar, so it goes out as 01, not
  // as 55.
  const Caso casos[] = {
      {2, T::toRemessaBaixar, "02", "02"},
      {7, T::toRemessaAlterarControleParticipante, "07", "07"},
      {10, T::toRemessaConcederDesconto, "10", "01"},
      {11, T::toRemessaCancelarDesconto, "11", "01"},
      {18, T::toRemessaCancelarInstrucaoProtesto, "18", "18"},
      {31, T::toRemessaAlterarOutrosDados, "31", "01"},
      {49, T::toRemessaAlterarValorMaximo, "49", "49"},
      {98, T::toRemessaNaoProtestar, "98", "98"},
      {1, T::toRemessaRegistrar, "01", "01"},
      {55, T::toRemessaRegistrar, "01", "01"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(Banco().TipoOcorrenciaRemessaDoCodigo(c.codigo), c.tipo) << c.codigo;
    boleto.LayoutRemessa = L::c240;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(c.tipo), c.c240) << c.codigo;
    boleto.LayoutRemessa = L::c400;
    EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(c.tipo), c.c400) << c.codigo;
  }
  // The layout is still CNAB 400, left by the last pass of the loop; there this type falls back to
  // 01.
  EXPECT_EQ(Banco().CodigoOcorrenciaRemessa(T::toRemessaSustarProtesto), "01");
}

TEST_F(Santander, TextosDosMotivos) {
  struct Caso {
    L layout;
    T tipo;
    int motivo;
    const char* texto;
  };
  // CNAB 240 picks its texts by occurrence: refusals and settlements have separate lists, where an
  // unlisted reason gives an empty text, and a write-off gives the generic one. CNAB 400 numbers
  // reasons with three digits and answers an unlisted one with the generic text, even for a
  // refusal. Trailing and double blanks belong to the expected texts.
  const Caso casos[] = {
      {L::c240, T::toRetornoRegistroRecusado, 5, "Codigo de movimento invalido"},
      {L::c240, T::toRetornoComandoRecusado, 6, "Tipo/numero de inscricao do beneficiário invalidos"},
      {L::c240, T::toRetornoRegistroRecusado, 29, "Valor do desconto maior ou igual ao valor do titulo "},
      {L::c240, T::toRetornoRegistroRecusado, 65, "A espécie de título não permite a instrução"},
      {L::c240, T::toRetornoRegistroRecusado, 92, "Data de Desconto Inválida"},
      {L::c240, T::toRetornoRegistroRecusado, 70, ""},
      {L::c240, T::toRetornoLiquidado, 5, "05-Compensação convencional"},
      {L::c240, T::toRetornoLiquidadoSemRegistro, 9, "09-Pagamento Parcial"},
      {L::c240, T::toRetornoLiquidadoPorConta, 10, ""},
      {L::c240, T::toRetornoBaixaAutomatica, 5, "05 - Outros Motivos"},
      {L::c400, T::toRetornoBaixaAutomatica, 23, "023 - Outros Motivos"},
      {L::c400, T::toRetornoLiquidado, 1, "001-NOSSO NUMERO NAO NUMERICO"},
      {L::c400, T::toRetornoRegistroRecusado, 43, "043-NAO BAIXAR,  COMPL. INFORMADO INVALIDO"},
      {L::c400, T::toRetornoRegistroRecusado, 99, "099-REGISTRO DUPLICADO NO MOVIMENTO DIÁRIO"},
      {L::c400, T::toRetornoRegistroRecusado, 261, "261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
      {L::c400, T::toRetornoRegistroRecusado, 262, "262 - Outros Motivos"},
  };
  for (const Caso& c : casos) {
    boleto.LayoutRemessa = c.layout;
    EXPECT_EQ(Banco().DescricaoMotivoRejeicao(c.tipo, c.motivo), c.texto) << c.motivo;
  }
}

// The published Santander remittance: the records ours has too keep its
// widths and its constant fields.
TEST_F(Santander, RemessaPublicadaTemOsMesmosCampos) {
  const std::vector<std::string> deles =
      Linhas(LerArquivo(kCnab + "/openboleto+OpenCnabPHP/samples/remessa-test.rem"));
  // The fine makes both titles write segment R, which is needed for our records to pair up one by
  // one with the sample's.
  Titulo("1")->PercentualMulta = 1;
  Titulo("2")->PercentualMulta = 1;
  std::vector<std::string> nossos = Remessa(L::c240);
  // Ours adds segment S; the sample has none.
  std::erase_if(nossos, [](const std::string& l) { return Pos(l, 14, 14) == "S"; });
  // The loop indexes both lists with the same i, so a different number of records must stop the
  // test here.
  ASSERT_EQ(nossos.size(), deles.size());
  // Positions holding the layout's constants in every record kind.
  const std::vector<std::pair<int, int>> constantes[] = {
      {{1, 17}, {143, 143}, {164, 166}},            // file header
      {{1, 17}, {34, 53}, {69, 73}, {200, 240}},    // lot header
  };
  for (size_t i = 0; i < nossos.size(); ++i) {
    ASSERT_EQ(deles[i].size(), 240u) << i;
    EXPECT_EQ(nossos[i].size(), 240u) << i;
    std::vector<std::pair<int, int>> campos;
    // Headers use their own column lists, counted from 1 with both ends included. The two trailers
    // compare only columns 1-17, because the totals after them count our S records. Details leave
    // out the sequence number in 9-13, where the removed S records leave gaps.
    if (i < 2) campos = constantes[i];
    else if (i + 2 >= nossos.size()) campos = {{1, 17}};
    else campos = {{1, 8}, {14, 15}};
    // Index 13 is column 14, the segment letter. It has a meaning only in detail records, hence
    // the i >= 2 in the conditions below.
    const char seg = nossos[i][13];
    if (i >= 2 && seg == 'P') campos.insert(campos.end(), {{43, 44}, {61, 62}, {101, 106}, {225, 225}, {228, 240}});
    if (i >= 2 && seg == 'Q') campos.insert(campos.end(), {{210, 240}});
    if (i >= 2 && seg == 'R') campos.insert(campos.end(), {{90, 99}, {180, 240}});
    for (const auto& [de, ate] : campos)
      EXPECT_EQ(Pos(nossos[i], de, ate), Pos(deles[i], de, ate)) << "registro " << i + 1 << " " << de << "-" << ate;
  }
}

}  // namespace
}  // namespace vero::boleto::teste
