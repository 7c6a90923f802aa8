// The INI answer of BOLETO.LerRetorno for a return file of 1,000 to 60,000
// titles, as the serializer writes it, beside a plain string build of the
// same text (the same sections, keys and values, appended in order). Before
// the timing each size checks once that both texts are equal, so the two
// rows do the same work; the serializer's cost per title should stay flat
// as the titles grow.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/boleto/BoletoRespostas.h"

namespace {

using vero::monitor::TVozuLibCodificacao;
using vero::monitor::TVozuLibRespostaTipo;
using vero::monitor::boleto::TRetornoBoleto;
using vero::monitor::boleto::TRetornoDadosTitulo;
using vero::monitor::boleto::TRetornoRejeicoesTitulo;
using vero::rtl::Currency;

constexpr auto INI = TVozuLibRespostaTipo::resINI;
constexpr auto UTF8 = TVozuLibCodificacao::codUTF8;

// A return of n titles; every tenth title has one rejection.
std::unique_ptr<TRetornoBoleto> Retorno(int n) {
  auto r = std::make_unique<TRetornoBoleto>(INI, UTF8);
  r->Cedente.Nome = "Cedente Exemplo Ltda";
  r->Cedente.CNPJCPF = "12345678000195";
  r->Banco.Numero = 237;
  r->Conta.Conta = "12345";
  r->Conta.Agencia = "0001";
  const double vencimento = vero::rtl::EncodeDate(2026, 3, 10);
  for (int i = 1; i <= n; ++i) {
    auto t = std::make_unique<TRetornoDadosTitulo>(i, INI, UTF8);
    t->Sacado_Nome = "Sacado " + std::to_string(i);
    t->Sacado_CNPJCPF = "11144477735";
    t->Vencimento = vencimento + i % 30;
    t->DataOcorrencia = vencimento;
    t->NumeroDocumento = std::to_string(100000 + i);
    t->NossoNumero = std::to_string(90000000 + i);
    t->Carteira = "09";
    t->ValorDocumento = Currency::FromRaw(1000000 + i * 100);
    t->ValorRecebido = Currency::FromRaw(1000000 + i * 100);
    t->SeuNumero = std::to_string(i);
    t->CodTipoOcorrencia = "toRetornoLiquidado";
    t->DescricaoTipoOcorrencia = "06-Liquidação";
    if (i % 10 == 0) {
      auto rej = std::make_unique<TRetornoRejeicoesTitulo>(i, 0, INI, UTF8);
      rej->MotivoRejeicao = "Data de vencimento inválida";
      rej->MotivoRejeicaoComando = "16";
      t->Rejeicoes.Add(std::move(rej));
    }
    r->Titulo.Add(std::move(t));
  }
  return r;
}

using TChaves = std::vector<std::pair<std::string, std::string>>;

// One section: keys in byte order, a blank line before every section but the first.
void Secao(std::string& texto, const std::string& nome, TChaves chaves) {
  std::sort(chaves.begin(), chaves.end());
  if (!texto.empty()) texto += "\r\n";
  texto += "[" + nome + "]\r\n";
  for (const auto& [chave, valor] : chaves) texto += chave + "=" + valor + "\r\n";
}

std::string Data(double d) { return d <= 0 ? std::string() : vero::rtl::DateToStr(d); }
std::string Valor(const Currency& c) { return vero::rtl::FloatToStr(c.ToDouble()); }
std::string Inteiro(int64_t i) { return vero::rtl::IntToStr(i); }

// The same INI text by hand.
std::string TextoSimples(const TRetornoBoleto& r) {
  std::string texto;
  const auto& b = r.Banco;
  Secao(texto, "BANCO",
        {{"CIP", b.CIP}, {"DataArquivo", Data(b.DataArquivo)}, {"DensidadeGravacao", b.DensidadeGravacao},
         {"IndiceVozu", Inteiro(b.IndiceVozu)}, {"KeySoftwareHouse", b.KeySoftwareHouse},
         {"NomeArqRetorno", b.NomeArqRetorno}, {"Numero", Inteiro(b.Numero)}, {"NumeroArquivo", Inteiro(b.NumeroArquivo)},
         {"NumeroCorrespondente", Inteiro(b.NumeroCorrespondente)}, {"VersaoArquivo", Inteiro(b.VersaoArquivo)},
         {"VersaoLote", Inteiro(b.VersaoLote)}});
  const auto& c = r.Cedente;
  Secao(texto, "CEDENTE",
        {{"CNPJCPF", c.CNPJCPF}, {"CodTransmissao", c.CodTransmissao}, {"CodigoCedente", c.CodigoCedente},
         {"Convenio", c.Convenio}, {"Modalidade", c.Modalidade}, {"Nome", c.Nome}});
  const auto& k = r.Conta;
  Secao(texto, "CONTA",
        {{"Agencia", k.Agencia}, {"Conta", k.Conta}, {"DigitoAgencia", k.DigitoAgencia}, {"DigitoConta", k.DigitoConta},
         {"DigitoVerificadorAgenciaConta", k.DigitoVerificadorAgenciaConta}});
  for (int i = 0; i < r.Titulo.Count(); ++i) {
    const TRetornoDadosTitulo& t = *r.Titulo.Items(i);
    Secao(texto, t.Secao(),
          {{"Sacado_Nome", t.Sacado_Nome},
           {"Sacado_CNPJCPF", t.Sacado_CNPJCPF},
           {"Vencimento", Data(t.Vencimento)},
           {"DataDocumento", Data(t.DataDocumento)},
           {"DataRegistro", Data(t.DataRegistro)},
           {"NumeroDocumento", t.NumeroDocumento},
           {"DataProcessamento", Data(t.DataProcessamento)},
           {"NossoNumero", t.NossoNumero},
           {"NossoNumeroCorrespondente", t.NossoNumeroCorrespondente},
           {"Carteira", t.Carteira},
           {"DataOcorrencia", Data(t.DataOcorrencia)},
           {"DataCredito", Data(t.DataCredito)},
           {"DataBaixa", Data(t.DataBaixa)},
           {"DataMovimento", Data(t.DataMovimento)},
           {"DataMoraJuros", Data(t.DataMoraJuros)},
           {"ValorDocumento", Valor(t.ValorDocumento)},
           {"ValorDespesaCobranca", Valor(t.ValorDespesaCobranca)},
           {"ValorAbatimento", Valor(t.ValorAbatimento)},
           {"ValorDesconto", Valor(t.ValorDesconto)},
           {"ValorMoraJuros", Valor(t.ValorMoraJuros)},
           {"ValorIOF", Valor(t.ValorIOF)},
           {"ValorOutrasDespesas", Valor(t.ValorOutrasDespesas)},
           {"ValorOutrosCreditos", Valor(t.ValorOutrosCreditos)},
           {"ValorRecebido", Valor(t.ValorRecebido)},
           {"ValorPago", Valor(t.ValorPago)},
           {"SeuNumero", t.SeuNumero},
           {"CodTipoOcorrencia", t.CodTipoOcorrencia},
           {"DescricaoTipoOcorrencia", t.DescricaoTipoOcorrencia},
           {"EstadoTituloCobranca", t.EstadoTituloCobranca},
           {"HoraBaixa", t.HoraBaixa},
           {"LiquidadoBanco", Inteiro(t.LiquidadoBanco)},
           {"EMV", t.EMV},
           {"TxID", t.TxID},
           {"URL", t.URL}});
    for (int j = 0; j < t.Rejeicoes.Count(); ++j) {
      const TRetornoRejeicoesTitulo& m = *t.Rejeicoes.Items(j);
      Secao(texto, m.Secao(),
            {{"MotivoRejeicao", m.MotivoRejeicao}, {"MotivoRejeicaoComando", m.MotivoRejeicaoComando}});
    }
  }
  return texto;
}

// The return of each size, built once and checked once.
const TRetornoBoleto& RetornoConferido(benchmark::State& state) {
  static std::vector<std::pair<int, std::unique_ptr<TRetornoBoleto>>> feitos;
  const int n = static_cast<int>(state.range(0));
  for (const auto& [tamanho, r] : feitos)
    if (tamanho == n) return *r;
  auto r = Retorno(n);
  if (r->GerarTexto() != TextoSimples(*r)) state.SkipWithError("the two texts differ");
  feitos.emplace_back(n, std::move(r));
  return *feitos.back().second;
}

void Contadores(benchmark::State& state, size_t bytes) {
  state.counters["titulos"] = static_cast<double>(state.range(0));
  state.counters["bytes"] = static_cast<double>(bytes);
  state.counters["por_titulo"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RespostaINI(benchmark::State& state) {
  const TRetornoBoleto& r = RetornoConferido(state);
  size_t bytes = 0;
  for (auto _ : state) {
    std::string texto = r.GerarTexto();
    bytes = texto.size();
    benchmark::DoNotOptimize(texto);
  }
  Contadores(state, bytes);
}

void BM_TextoSimplesINI(benchmark::State& state) {
  const TRetornoBoleto& r = RetornoConferido(state);
  size_t bytes = 0;
  for (auto _ : state) {
    std::string texto = TextoSimples(r);
    bytes = texto.size();
    benchmark::DoNotOptimize(texto);
  }
  Contadores(state, bytes);
}

BENCHMARK(BM_RespostaINI)->Arg(1000)->Arg(16000)->Arg(60000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextoSimplesINI)->Arg(1000)->Arg(16000)->Arg(60000)->Unit(benchmark::kMillisecond);

}  // namespace
