// The city of Barueri's positional return files beside fixed-width-parser,
// in the same run: 10,000 return lines (2,000 files of a header, a note
// line, two items and a withholding) read into notes by our reader, and
// the npm parser cutting the same lines by the same columns. The node side
// times its own loop and reports it as the iteration's time.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfse/providers/ISSBarueri/ISSBarueriCodigos.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "ReferenciaNode.h"

namespace {

using namespace vero::documents::nfse;
namespace fs = std::filesystem;
namespace VozuNFSeXConversao = vero::documents::VozuNFSeXConversao;

constexpr int kArquivos = 2000;
constexpr int kLinhasPorArquivo = 5;

// The city's provider: "|" as line-break marker, its own taxation codes.
class TProvedorBarueri : public testes::TProvedorABRASF {
 public:
  TProvedorBarueri() { Geral.QuebradeLinha = "|"; }
  TTipoTributacaoRPS StrToTipoTributacaoRPS(bool& Ok, const std::string& s) override {
    return static_cast<TTipoTributacaoRPS>(VozuNFSeXConversao::StrToEnumeradoNFSe(
        Ok, s, issbarueri::kCodigosTipoTributacaoRPS, issbarueri::kValoresTipoTributacaoRPS));
  }
};

// A text at 1-based column `pos`, cut or blank-filled to `tam`; numbers
// zero-filled on the left.
void Em(std::string& linha, size_t pos, size_t tam, std::string v, bool numero = false) {
  if (v.size() > tam) v.resize(tam);
  if (numero) v.insert(0, tam - v.size(), '0');
  v.resize(tam, ' ');
  if (linha.size() < pos - 1 + tam) linha.resize(pos - 1 + tam, ' ');
  linha.replace(pos - 1, tam, v);
}

// One return file; the columns are those of the city's published layout.
std::string Arquivo(int i) {
  const std::string n = std::to_string(i + 1);
  std::string h = "1";
  Em(h, 2, 7, "1234567");
  Em(h, 9, 6, "PMB002");
  Em(h, 15, 11, n, true);
  std::string nota = "2";
  Em(nota, 7, 6, n, true);
  Em(nota, 13, 8, "20250" + std::to_string(1 + i % 9) + "1" + std::to_string(i % 10));
  Em(nota, 21, 6, i % 3 ? "083015" : "");
  Em(nota, 27, 24, "ABCD" + std::to_string(1000000 + i));
  Em(nota, 51, 4, "A1");
  Em(nota, 55, 10, n);
  Em(nota, 65, 1, std::to_string(1 + i % 4));
  Em(nota, 66, 1, i % 2 ? "S" : "N");
  Em(nota, 67, 1, i % 7 ? "E" : "C");
  Em(nota, 68, 8, i % 7 ? "" : "20250320");
  Em(nota, 94, 14, i % 2 ? "12345678000195" : "12345678909");
  Em(nota, 108, 100, "Cliente de Barueri Ltda - filial " + n);
  Em(nota, 208, 100, "Alameda Rio Negro");
  Em(nota, 308, 9, std::to_string(100 + i % 900));
  Em(nota, 317, 20, "Sala " + std::to_string(i % 50));
  Em(nota, 337, 40, "Alphaville");
  Em(nota, 377, 40, "Barueri");
  Em(nota, 417, 2, "SP");
  Em(nota, 419, 8, "06454000");
  Em(nota, 427, 50, "Brasil");
  Em(nota, 477, 152, "financeiro" + n + "@cliente.com.br");
  Em(nota, 629, 1000, "Suporte tecnico|Referente ao mes " + std::to_string(1 + i % 12) + "|Contrato " + n);
  std::string texto = h + "\r\n" + nota + "\r\n";
  for (int k = 0; k < 2; ++k) {
    std::string item = "3";
    Em(item, 2, 6, std::to_string(1 + k), true);
    Em(item, 8, 60, "Hora tecnica|etapa " + std::to_string(k + 1));
    Em(item, 68, 9, "0107");
    Em(item, 77, 15, std::to_string(5000 + 25 * (i % 400) + k), true);
    Em(item, 92, 4, "0200", true);
    texto += item + "\r\n";
  }
  std::string ret = "4";
  Em(ret, 2, 2, "0" + std::to_string(1 + i % 4));
  Em(ret, 4, 15, std::to_string(75 + i % 100), true);
  return texto + ret + "\r\n";
}

const std::vector<std::string>& Arquivos() {
  static const std::vector<std::string> a = [] {
    std::vector<std::string> r;
    for (int i = 0; i < kArquivos; ++i) r.push_back(Arquivo(i));
    return r;
  }();
  return a;
}

// The sum of the items' unit values read, in cents: both sides print it, so
// a side that read other columns is caught.
long long CentavosLidos(TProvedorBarueri& prov, const std::string& texto) {
  auto r = CriarLeitorProprio(prov, "TNFSeR_ISSBarueri");
  TNFSe n;
  r->NFSe = &n;
  r->SetArquivo(texto);
  if (!r->LerXml() || n.Numero.empty() || n.Tomador.IdentificacaoTomador.CNPJCPF.empty()) return -1;
  long long c = 0;
  for (int k = 0; k < n.Servico.ItemServico.Count(); ++k)
    c += std::llround(n.Servico.ItemServico[k]->ValorUnitario * 100);
  return c;
}

long long CentavosEsperados() {
  TProvedorBarueri prov;
  long long soma = 0;
  for (const std::string& t : Arquivos()) soma += CentavosLidos(prov, t);
  return soma;
}

void BM_NFSe_RetornoPosicionalBarueri(benchmark::State& state) {
  TProvedorBarueri prov;
  const long long esperado = CentavosEsperados();
  for (auto _ : state) {
    long long soma = 0;
    for (const std::string& t : Arquivos()) soma += CentavosLidos(prov, t);
    if (soma != esperado || soma <= 0) {
      state.SkipWithError("a return file read otherwise");
      break;
    }
    benchmark::DoNotOptimize(soma);
  }
  state.SetItemsProcessed(state.iterations() * kArquivos * kLinhasPorArquivo);
}
BENCHMARK(BM_NFSe_RetornoPosicionalBarueri)->Unit(benchmark::kMillisecond);

void BM_NFSe_RetornoPosicionalBarueriNpm(benchmark::State& state) {
  const std::string dir = VERO_BENCH_SOURCE_DIR;
  if (std::string(VERO_NODE).empty() || !fs::exists(dir + "/node_modules/fixed-width-parser")) {
    state.SkipWithError("fixed-width-parser not installed: run npm ci in bench/nfse");
    return;
  }
  const fs::path arquivo =
      fs::temp_directory_path() / ("vero-bench-nfse-posicional-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream saida(arquivo, std::ios::binary);
    for (const std::string& t : Arquivos()) saida << t;
  }
  const std::string cmd = std::string(VERO_NODE) + " '" + dir + "/bench_nfse_posicional.js' '" + arquivo.string() +
                          "' 3 " + std::to_string(CentavosEsperados());
  vero::bench::MedirReferenciaNode(state, cmd);
  std::error_code erro;
  fs::remove(arquivo, erro);
  state.SetItemsProcessed(state.iterations() * kArquivos * kLinhasPorArquivo);
}
BENCHMARK(BM_NFSe_RetornoPosicionalBarueriNpm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
