// Return files of the CNAB index: recognition of layout and bank, the bank
// switch, the refusals, and what the default layout reads.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "BancoTeste.h"
#include "IndiceCNAB.h"

namespace vero::boleto::teste {
namespace {

namespace fs = std::filesystem;

std::vector<Linha> Indice() {
  std::vector<Linha> linhas = LerIndice();
  EXPECT_EQ(linhas.size(), 47u);
  return linhas;
}

// Bank codes whose layout the bank switch builds.
const std::set<std::string> kBancosComLayout{"237", "001", "341", "041", "748", "104", "004", "033", "756", "399",
                                             "422", "085", "133", "047", "025", "246", "091", "136", "643", "707",
                                             "099", "745", "097", "084", "633", "274", "077", "336", "208", "107",
                                             "322", "329", "457", "655", "174", "224", "637", "218", "310", "089",
                                             "212"};

bool EhRetornoLegivel(const Linha& l) {
  return l.remessaRetorno == "retorno" && (l.layout == "240" || l.layout == "400");
}

std::string Mensagem(TVidoZizave& boleto) {
  try {
    boleto.LerRetorno();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "";
}

std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

void GravarArquivo(const std::string& caminho, const std::string& texto) {
  std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
  f << texto;
}

class PastaTemporaria {
 public:
  PastaTemporaria() {
    std::string modelo = (fs::temp_directory_path() / "boleto-retorno-XXXXXX").string();
    if (mkdtemp(modelo.data()) == nullptr) throw std::runtime_error("mkdtemp");
    caminho_ = modelo;
  }
  ~PastaTemporaria() { fs::remove_all(caminho_); }
  std::string Arquivo(const std::string& nome) const { return caminho_ + "/" + nome; }

 private:
  std::string caminho_;
};

// The published samples carry anonymised tax numbers that no validator
// takes; a copy with a valid one lets the assignor take the file's data.
std::string ComCNPJValido(std::string texto, const std::string& layout) {
  const size_t inicio = texto.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  if (layout == "240") return texto.replace(inicio + 18, 14, "11222333000181");
  const size_t l1 = texto.find('\n', inicio) + 1;
  if (texto.compare(l1 + 1, 2, "11") == 0) return texto.replace(l1 + 6, 11, "52998224725");
  return texto.replace(l1 + 3, 14, "11222333000181");
}

// The bank chosen by number, with the base layout answering for it.
void LerComLayoutBase(TVidoZizave& boleto, const std::string& bancoCodigo, const std::string& caminho) {
  boleto.LeCedenteRetorno = true;
  boleto.Banco()->SetTipoCobranca(boleto.ObterTipoCobranca(std::stoi(bancoCodigo), "0"));
  // The base layout under the file's bank number, whatever layout the
  // bank switch has for it.
  boleto.Banco()->SubstituirBancoClass(
      std::make_unique<TBancoTeste>(boleto.Banco(), std::stoi(bancoCodigo), std::string(25, '0')));
  boleto.NomeArqRetorno = caminho;
  boleto.LerRetorno();
}

void LerComLayoutBase(TVidoZizave& boleto, const Linha& l, const PastaTemporaria& pasta) {
  const std::string copia = pasta.Arquivo(fs::path(l.path).filename().string());
  GravarArquivo(copia, ComCNPJValido(LerArquivo(kCnab + "/" + l.path), l.layout));
  LerComLayoutBase(boleto, l.bankCode, copia);
}

// Its header is a whole CNAB 240 return header; one later record is 241 long.
bool CabecalhoDeRetorno240(const Linha& l) { return l.path.find("retorno_bb.ret") != std::string::npos ||
                                                    l.path.find("cnab240/banco_brasil.ret") != std::string::npos; }

TEST(RetornoCNAB, BancoDiferenteRecusadoSemLeCedenteRetorno) {
  int vistos = 0;
  for (const Linha& l : Indice()) {
    if (!EhRetornoLegivel(l)) continue;
    TVidoZizave boleto;
    boleto.NomeArqRetorno = kCnab + "/" + l.path;
    EXPECT_EQ(Mensagem(boleto), "Arquivo de retorno de banco diferente do Cedente") << l.path;
    EXPECT_EQ(boleto.LayoutRemessa, l.layout == "240" ? TVozuLayoutRemessa::c240 : TVozuLayoutRemessa::c400);
    EXPECT_EQ(boleto.QuantidadeTitulos(), 0);
    ++vistos;
  }
  EXPECT_GE(vistos, 30);
}

TEST(RetornoCNAB, LeCedenteRetornoTrocaOBanco) {
  // Bank numbers and the types the file driving gives them.
  const std::map<std::string, TVozuTipoCobranca> tipos{
      {"001", TVozuTipoCobranca::cobBancoDoBrasil}, {"033", TVozuTipoCobranca::cobSantander},
      {"104", TVozuTipoCobranca::cobCaixaEconomica}, {"237", TVozuTipoCobranca::cobBradesco},
      {"341", TVozuTipoCobranca::cobItau},           {"748", TVozuTipoCobranca::cobSicred},
      {"756", TVozuTipoCobranca::cobBancoob},         {"077", TVozuTipoCobranca::cobBancoInter},
      {"643", TVozuTipoCobranca::cobBancoPine},       {"208", TVozuTipoCobranca::cobBTGPactual}};
  for (const Linha& l : Indice()) {
    if (!EhRetornoLegivel(l)) continue;
    TVidoZizave boleto;
    boleto.LeCedenteRetorno = true;
    boleto.NomeArqRetorno = kCnab + "/" + l.path;
    int trocas = 0;
    boleto.OnQuandoAlterarBanco = [&trocas](vero::rtl::TComponent*) { ++trocas; };
    const std::string mensagem = Mensagem(boleto);
    const auto it = tipos.find(l.bankCode);
    if (l.bankCode == "999" || l.bankCode == "435" || l.bankCode == "712") {
      EXPECT_EQ(mensagem, "Erro ao configurar o tipo de cobrança.\r\nNúmero do Banco inválido: " +
                              std::to_string(std::stoi(l.bankCode)))
          << l.path;
      continue;
    }
    EXPECT_EQ(trocas, 1) << l.path;
    if (it != tipos.end()) {
      EXPECT_EQ(boleto.Banco()->TipoCobranca(), it->second) << l.path;
    }
    // Banks with a layout of their own read the file (their tests check
    // what); the others are still the base class, with no bank number,
    // which does not take the file.
    if (kBancosComLayout.count(l.bankCode) != 0) {
      // A file whose assignor tax number is zeros or has wrong check
      // digits stops where the assignor takes it.
      static const std::set<std::string> invalidos{
          "eduardokum+laravel-boleto/exemplos/arquivos/bradesco.ret",
          "eduardokum+laravel-boleto/exemplos/arquivos/itau.ret",
          "andersondanilo+CnabPHP/tests/fixtures/cnab400/retorno-cnab400-itau.ret",
          "openboleto+OpenCnabPHP/samples/retorno_cnab400_itau.ret",
          "openboleto+OpenCnabPHP/samples/teste.ret",
          "eduardokum+laravel-boleto/tests/Retorno/files/cnab400/itau.ret",
          "andersondanilo+CnabPHP/tests/fixtures/cnab240/retorno_cnab240_caixa.ret",
          "openboleto+OpenCnabPHP/samples/retorno_cnab240_caixa.ret",
          "eduardokum+laravel-boleto/tests/Retorno/files/cnab240/caixa.ret",
          "eduardokum+laravel-boleto/tests/Retorno/files/cnab400/bnb.ret",
          "andersondanilo+CnabPHP/tests/fixtures/cnab240/retorno_santander.ret",
          "eduardokum+laravel-boleto/tests/Retorno/files/cnab240/santander.ret",
          "eduardokum+laravel-boleto/tests/Retorno/files/cnab400/santander.ret",
          "eduardokum+laravel-boleto/tests/Retorno/files/cnab400/santander_pix.ret"};
      // Sicredi takes a tax number that is no CNPJ for a CPF, which the setter refuses as well.
      static const std::set<std::string> cpfInvalidos{
          "BoletoNet+boletonet/src/Boleto.Net.Testes/BancoSicredi/RetornoSicredi.txt",
          "eduardokum+laravel-boleto/tests/Retorno/files/cnab400/sicredi.ret"};
      if (cpfInvalidos.count(l.path) != 0) {
        EXPECT_EQ(mensagem, "CPF inválido !") << l.path;
        continue;
      }
      EXPECT_EQ(mensagem, invalidos.count(l.path) != 0 ? "CNPJ inválido." : "") << l.path;
      continue;
    }
    const std::string separador = l.layout == "240" ? "não" : "não ";
    EXPECT_EQ(mensagem, boleto.NomeArqRetorno + separador + "é um arquivo de retorno do Não definido") << l.path;
  }
}

TEST(RetornoCNAB, RemessaDesconhecidoETamanhoImpar) {
  int vistos = 0;
  for (const Linha& l : Indice()) {
    if (EhRetornoLegivel(l) || CabecalhoDeRetorno240(l)) continue;
    TVidoZizave boleto;
    boleto.LeCedenteRetorno = true;
    boleto.NomeArqRetorno = kCnab + "/" + l.path;
    const std::string nome = boleto.NomeArqRetorno;
    std::string esperado;
    if (l.layout == "240")
      esperado = nome + "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB240 válido.";
    else if (l.layout == "400")
      esperado = nome + "\r\nNão é um arquivo de Retorno de cobrança com layout CNAB400 válido.";
    else
      esperado = nome + "\r\nNão é um arquivo de Retorno de cobrança CNAB240 ou CNAB400. Tamanho da linha inesperado.";
    EXPECT_EQ(Mensagem(boleto), esperado) << l.path;
    EXPECT_EQ(boleto.Banco()->TipoCobranca(), TVozuTipoCobranca::cobNenhum);
    ++vistos;
  }
  EXPECT_GE(vistos, 8);
}

TEST(RetornoCNAB, LayoutBaseLeUmTituloPorDetalhe) {
  int lidos = 0;
  for (const Linha& l : Indice()) {
    if (!EhRetornoLegivel(l) || l.bankCode == "999" || l.bankCode == "435" || l.bankCode == "712") continue;
    TVidoZizave boleto;
    PastaTemporaria pasta;
    try {
      LerComLayoutBase(boleto, l, pasta);
    } catch (const std::exception& e) {
      ADD_FAILURE() << l.path << ": " << e.what();
      continue;
    }
    EXPECT_EQ(boleto.QuantidadeTitulos(), Detalhes(l)) << l.path;
    ++lidos;
  }
  EXPECT_GE(lidos, 25);
}

TEST(RetornoCNAB, DuplicadosDaoOsMesmosTitulos) {
  int pares = 0;
  for (const Linha& l : Indice()) {
    if (l.duplicateOf.empty() || !EhRetornoLegivel(l)) continue;
    TVidoZizave a, b;
    PastaTemporaria pa, pb;
    LerComLayoutBase(a, l, pa);
    Linha original = l;
    original.path = l.duplicateOf;
    LerComLayoutBase(b, original, pb);
    ASSERT_EQ(a.QuantidadeTitulos(), b.QuantidadeTitulos()) << l.path;
    for (int i = 0; i < a.QuantidadeTitulos(); ++i) {
      TVozuTitulo* x = a.ListadeBoletos()->GetObject(i);
      TVozuTitulo* y = b.ListadeBoletos()->GetObject(i);
      EXPECT_EQ(x->NossoNumero(), y->NossoNumero());
      EXPECT_EQ(x->SeuNumero, y->SeuNumero);
      EXPECT_EQ(x->NumeroDocumento, y->NumeroDocumento);
      EXPECT_EQ(x->ValorDocumento(), y->ValorDocumento());
      EXPECT_EQ(x->ValorRecebido, y->ValorRecebido);
      EXPECT_EQ(x->Vencimento(), y->Vencimento());
      EXPECT_EQ(x->DataOcorrencia, y->DataOcorrencia);
      EXPECT_EQ(x->MotivoRejeicaoComando, y->MotivoRejeicaoComando);
    }
    ++pares;
  }
  EXPECT_GE(pares, 4);
}

}  // namespace
}  // namespace vero::boleto::teste

namespace vero::boleto::teste {
namespace {

// Each line with its trailing blanks removed, the header kept whole.
std::string SemBrancosFinais(const std::string& texto) {
  std::string saida;
  std::stringstream ss(texto);
  std::string linha;
  bool primeira = true;
  while (std::getline(ss, linha)) {
    const bool cr = !linha.empty() && linha.back() == '\r';
    if (cr) linha.pop_back();
    if (!primeira) linha.erase(linha.find_last_not_of(' ') + 1);
    saida += linha + (cr ? "\r\n" : "\n");
    primeira = false;
  }
  return saida;
}

std::string SemCR(std::string texto) {
  std::erase(texto, '\r');
  return texto;
}

struct Amostra {
  const char* path;
  const char* layout;
  const char* banco;
};

void PrintTo(const Amostra& a, std::ostream* os) { *os << a.path; }

class VariantesDeRetorno : public ::testing::TestWithParam<Amostra> {};

TEST_P(VariantesDeRetorno, BOMLFELinhasCurtasLeemOMesmo) {
  const Amostra a = GetParam();
  PastaTemporaria pasta;
  const std::string base = ComCNPJValido(LerArquivo(kCnab + "/" + a.path), a.layout);
  GravarArquivo(pasta.Arquivo("base.ret"), base);
  TVidoZizave referencia;
  LerComLayoutBase(referencia, a.banco, pasta.Arquivo("base.ret"));
  ASSERT_GT(referencia.QuantidadeTitulos(), 0);

  const std::pair<const char*, std::string> variantes[] = {
      {"bom.ret", "\xEF\xBB\xBF" + base},
      {"lf.ret", SemCR(base)},
      {"curtas.ret", SemBrancosFinais(base)},
  };
  for (const auto& [nome, texto] : variantes) {
    GravarArquivo(pasta.Arquivo(nome), texto);
    TVidoZizave boleto;
    ASSERT_NO_THROW(LerComLayoutBase(boleto, a.banco, pasta.Arquivo(nome))) << nome;
    ASSERT_EQ(boleto.QuantidadeTitulos(), referencia.QuantidadeTitulos()) << nome;
    for (int i = 0; i < boleto.QuantidadeTitulos(); ++i) {
      TVozuTitulo* x = boleto.ListadeBoletos()->GetObject(i);
      TVozuTitulo* y = referencia.ListadeBoletos()->GetObject(i);
      EXPECT_EQ(x->NossoNumero(), y->NossoNumero()) << nome;
      EXPECT_EQ(x->ValorDocumento(), y->ValorDocumento()) << nome;
      EXPECT_EQ(x->Vencimento(), y->Vencimento()) << nome;
      EXPECT_EQ(x->SeuNumero, y->SeuNumero) << nome;
      EXPECT_EQ(x->NumeroDocumento, y->NumeroDocumento) << nome;
    }
    EXPECT_EQ(boleto.Cedente()->Nome, referencia.Cedente()->Nome) << nome;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Amostras, VariantesDeRetorno,
    ::testing::Values(Amostra{"eduardokum+laravel-boleto/tests/Retorno/files/cnab400/bradesco.ret", "400", "237"},
                      Amostra{"andersondanilo+CnabPHP/tests/fixtures/cnab240/retorno_cnab240_caixa.ret", "240", "104"}),
    [](const ::testing::TestParamInfo<Amostra>& info) { return std::string("Cnab") + info.param.layout; });

}  // namespace
}  // namespace vero::boleto::teste
