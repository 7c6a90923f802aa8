// Quattro cheques against the simulated printer: the field commands in
// their order, the bank's layout from the built-in table or from the layout
// file of the program's folder, and the refusals.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fiscal_printer/tests/drivers/QuattroFixture.h"
#include "foundation/runtime/DateTime.h"

namespace vero::fiscal_printer::testing {
namespace {

using Lista = std::vector<std::string>;

std::string Erro(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// The program's folder is the sandbox while the test runs.
class PastaDoPrograma {
 public:
  explicit PastaDoPrograma(const std::string& APasta) { ::setenv("VERO_HOME", APasta.c_str(), 1); }
  ~PastaDoPrograma() { ::unsetenv("VERO_HOME"); }
};

// The cheque commands since ADesde, without the end-of-printing polls.
Lista Cheque(sim::TSimQuattro& s, size_t ADesde) {
  Lista r;
  const auto c = s.Comandos();
  for (size_t i = ADesde; i < c.size(); ++i)
    if (c[i].rfind("59", 0) == 0) r.push_back(c[i]);
  return r;
}

TEST(QuattroCheque, FieldsInOrderAndTheBuiltInLayout) {
  QuattroFixture f;
  PastaDoPrograma pasta(f.box.Dir().string());
  f.ecf.Ativar();
  const std::string obs(100, 'x');
  size_t desde = f.sim->Comandos().size();
  f.Driver().ImprimeCheque("1", 1234.56, "Fornecedor de Materiais", "Porto Alegre",
                           vero::rtl::EncodeDate(2026, 3, 5), obs);
  EXPECT_EQ(Cheque(*f.sim, desde), (Lista{"5901Fornecedor de Materiais", "5902Porto Alegre", "5903050326",
                                           "5904000000123456", "5905" + obs.substr(0, 60), "5906" + obs.substr(60),
                                           "5907Real", "5908Reais", "5909001S08080607071005"}));
  // The printing was waited for with the status poll.
  EXPECT_EQ(f.sim->Comandos().back(), "23");

  struct {
    std::string banco, impressao;
  } casos[] = {
      {"341", "5909341S08100808081005"},
      {" 356", "5909356S08110506061005"},  // the first of its two lines
      {"ITAU", "5909001S08080607071005"},  // no number: bank 1
      {"900", "5909900S05050505050505"},
  };
  for (const auto& c : casos) {
    desde = f.sim->Comandos().size();
    f.Driver().ImprimeCheque(c.banco, 1, std::string(80, 'F'), std::string(40, 'C'), vero::rtl::EncodeDate(2026, 1, 2));
    const Lista cmds = Cheque(*f.sim, desde);
    ASSERT_EQ(cmds.size(), 9u) << c.banco;
    EXPECT_EQ(cmds[0], "5901" + std::string(65, 'F'));
    EXPECT_EQ(cmds[1], "5902" + std::string(30, 'C'));
    EXPECT_EQ(cmds[4], "5905");
    EXPECT_EQ(cmds[5], "5906");
    EXPECT_EQ(cmds[8], c.impressao) << c.banco;
  }
  EXPECT_EQ(f.Driver().AchaModeloBanco("1"), "08080607071005");
  EXPECT_EQ(f.Driver().AchaModeloBanco("555"), "");
  EXPECT_TRUE(f.Driver().GetChequePronto());
}

TEST(QuattroCheque, TheLayoutFileReplacesTheBuiltInLines) {
  QuattroFixture f;
  PastaDoPrograma pasta(f.box.Dir().string());
  std::ofstream(f.box.Dir() / "Formato_cheque.txt") << "00111223344556677\r\n999-12-34\r\n";
  f.ecf.Ativar();
  EXPECT_EQ(f.Driver().AchaModeloBanco("001"), "11223344556677");
  EXPECT_EQ(f.Driver().AchaModeloBanco("999"), "1234");
  // Bank 341 is only in the built-in table: no layout, and the printer refuses.
  size_t desde = f.sim->Comandos().size();
  EXPECT_EQ(Erro([&] { f.Driver().ImprimeCheque("341", 10, "P", "C", vero::rtl::EncodeDate(2026, 3, 5)); }),
            "Erro retornado pela Impressora: Quattro\r\n\r\n"
            "Layout do cheque é inválido ou mecanismo de impressão do cheque não está disponível.");
  EXPECT_EQ(Cheque(*f.sim, desde).back(), "5909341S");
}

TEST(QuattroCheque, AMissingNamedFileAndRefusals) {
  QuattroFixture f;
  PastaDoPrograma pasta(f.box.Dir().string());
  f.ecf.Ativar();
  const std::string nome = (f.box.Dir() / "nao_existe.txt").string();
  f.Driver().ArquivoFormatoCheque = nome;
  EXPECT_EQ(Erro([&] { f.Driver().CarregaFormatoCheque(); }),
            "Arquivo " + nome + " não encontrado. Valores padrões serão utilizados.");
  EXPECT_EQ(f.Driver().ArquivoFormatoCheque, "");
  // The next load falls back to the built-in lines.
  EXPECT_EQ(f.Driver().AchaModeloBanco("237"), "09090706071005");

  EXPECT_EQ(Erro([&] { f.Driver().CancelaImpressaoCheque(); }),
            "Impressora Quattro não possui comando para cancelar a impressão de cheques. \r\n"
            "Por favor desligue e ligue a impressora ou insira um documento.");
  // An amount that does not fit is refused before any field goes out.
  const size_t desde = f.sim->Comandos().size();
  EXPECT_THROW(f.Driver().ImprimeCheque("1", 1e10, "P", "C", vero::rtl::EncodeDate(2026, 3, 5)), EVozuECFCMDInvalido);
  EXPECT_TRUE(Cheque(*f.sim, desde).empty());
}

}  // namespace
}  // namespace vero::fiscal_printer::testing
