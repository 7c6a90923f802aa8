// The provider layouts on the ABRASF writers and readers: 1,000 RPS of a
// day's varied notes written (GerarXml) and read back (LerXml) through each
// layout, beside the npm xmlbuilder2 building the same documents (same
// elements, same values: ours, written once, are the script's model) and
// fast-xml-parser parsing them. The npm case also times ours and prints the
// ratio, so both stand side by side in one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/providers/Betha/BethaCodigos.h"
#include "documents/nfse/providers/SpeedGov/SpeedGovCodigos.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/tests/nfse/ProvedorV2.h"
#include "foundation/runtime/DateTime.h"

namespace {

namespace fs = std::filesystem;
using namespace vero::documents::nfse;
namespace VozuNFSeXConversao = vero::documents::VozuNFSeXConversao;
using vero::documents::nfse::testes::TProvedorABRASF;
using vero::documents::nfse::testes::TProvedorV2;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;

constexpr int kNotas = 1000;

// ---- the providers' settings, as their layouts' tests set them ----

class TProvedorBetha : public TProvedorABRASF {
 public:
  TProvedorBetha() : TProvedorABRASF("") { Geral.NomeAtributoId = "Id"; }
  std::string CondicaoPagamentoToStr(TnfseCondicaoPagamento t) override {
    return VozuNFSeXConversao::EnumeradoToStrNFSe(static_cast<int>(t), betha::kCodigosCondicaoPagamento,
                                                  betha::kValoresCondicaoPagamento);
  }
  TnfseCondicaoPagamento StrToCondicaoPagamento(bool& Ok, const std::string& s) override {
    return static_cast<TnfseCondicaoPagamento>(VozuNFSeXConversao::StrToEnumeradoNFSe(
        Ok, s, betha::kCodigosCondicaoPagamento, betha::kValoresCondicaoPagamento));
  }
};

class TProvedorSpeedGov : public TProvedorABRASF {
 public:
  std::string RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override {
    const TTabelaCodigos& tb = speedgov::kTabelas[0].Tabela;
    return VozuNFSeXConversao::EnumeradoToStrNFSe(static_cast<int>(t), tb.Codigos, tb.Valores);
  }
  TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& Ok, const std::string& s) override {
    const TTabelaCodigos& tb = speedgov::kTabelas[0].Tabela;
    return static_cast<TnfseRegimeEspecialTributacao>(
        VozuNFSeXConversao::StrToEnumeradoNFSe(Ok, s, tb.Codigos, tb.Valores));
  }
};

// Deduction kinds "M" materials, "S" subcontracting.
class TProvedorEloTech : public TProvedorV2 {
 public:
  TProvedorEloTech() : TProvedorV2("http://shad.elotech.com.br/schemas/iss/nfse_v2_03.xsd") {}
  std::string TipoDeducaoToStr(TTipoDeducao t) override {
    return t == TTipoDeducao::tdMateriais ? "M" : t == TTipoDeducao::tdSubEmpreitada ? "S" : "";
  }
  TTipoDeducao StrToTipoDeducao(bool& Ok, const std::string& s) override {
    Ok = s == "M" || s == "S";
    return s == "M" ? TTipoDeducao::tdMateriais : s == "S" ? TTipoDeducao::tdSubEmpreitada : TTipoDeducao::tdNenhum;
  }
};

struct TVariante {
  const char* Nome;
  bool V1;  // ABRASF 1.00 family, else 2.0x
  const char* Escritor;
  const char* Leitor;
  TVersaoNFSe Versao;
  std::unique_ptr<TProvedorABRASF> (*Provedor)();
};

template <typename P>
std::unique_ptr<TProvedorABRASF> Novo() {
  return std::make_unique<P>();
}

const TVariante kVariantes[] = {
    {"Tecnos", false, "TNFSeW_Tecnos201", "TNFSeR_Tecnos201", TVersaoNFSe::ve201, Novo<TProvedorABRASF>},
    {"DBSeller204", false, "TNFSeW_DBSeller204", "TNFSeR_ABRASFv2", TVersaoNFSe::ve204, Novo<TProvedorV2>},
    {"Publica", true, "TNFSeW_Publica", "TNFSeR_Publica", TVersaoNFSe::ve100, Novo<TProvedorABRASF>},
    {"SpeedGov", true, "TNFSeW_SpeedGov", "TNFSeR_SpeedGov", TVersaoNFSe::ve100, Novo<TProvedorSpeedGov>},
    {"Giss", false, "TNFSeW_Giss204", "TNFSeR_Giss204", TVersaoNFSe::ve204, Novo<TProvedorV2>},
    {"EloTech", false, "TNFSeW_Elotech203", "TNFSeR_EloTech203", TVersaoNFSe::ve203, Novo<TProvedorEloTech>},
    {"Betha", true, "TNFSeW_Betha", "TNFSeR_Betha", TVersaoNFSe::ve100, Novo<TProvedorBetha>},
    {"SigCorp204", false, "TNFSeW_SigCorp204", "TNFSeR_SigCorp204", TVersaoNFSe::ve204, Novo<TProvedorV2>},
    {"iiBrasil", false, "TNFSeW_iiBrasil204", "TNFSeR_iiBrasil204", TVersaoNFSe::ve204, Novo<TProvedorV2>},
};

// ---- a day's notes: the fixtures of the layouts' tests, varied with i ----

struct TCidade {
  const char* Codigo;
  const char* UF;
  const char* Cep;
  const char* Bairro;
};
constexpr TCidade kCidades[] = {{"3550308", "SP", "01001000", "Sé"},
                                {"4106902", "PR", "80010000", "Centro Cívico"},
                                {"4205407", "SC", "88010400", "Centro"},
                                {"5208707", "GO", "74000000", "Setor Sul"},
                                {"3304557", "RJ", "20040002", "Centro"}};

struct TCliente {
  const char* Documento;
  const char* Nome;
  const char* Rua;
};
constexpr TCliente kClientes[] = {
    {"12345678909", "José da Silva Araújo", "Rua Sete de Setembro"},
    {"44555666000199", "Padaria São João & Filhos Ltda", "Av. Brasil"},
    {"11144477735", "Maria Conceição Ferreira", "Rua das Acácias"},
    {"06157250000116", "Clínica Vida Plena S/S", "Alameda dos Anjos"},
    {"33000167000101", "Condomínio Edifício \"Aurora\"", "Rua XV de Novembro"},
    {"52998224725", "Oficina Mecânica Irmãos Souza", "Travessa da Paz"},
};

struct TServico {
  const char* Item;
  const char* Cnae;
  const char* Tributacao;
  const char* Descricao;
};
constexpr TServico kServicos[] = {
    {"0107", "6201501", "010701", "Suporte técnico em informática"},
    {"0702", "4120400", "070201", "Execução de obra de construção civil"},
    {"1401", "3314710", "140101", "Manutenção de máquinas e equipamentos"},
    {"1705", "7820500", "170501", "Fornecimento de mão de obra temporária"},
    {"0802", "8599604", "080201", "Treinamento em desenvolvimento profissional"},
    {"0901", "5510801", "090101", "Hospedagem em hotel"},
};

double Centavos(double v) { return static_cast<double>(static_cast<long long>(v * 100 + 0.5)) / 100; }

std::unique_ptr<TNFSe> Nota(int i) {
  auto n = std::make_unique<TNFSe>();
  const std::string s = std::to_string(i);
  const TCidade& cidade = kCidades[i % std::size(kCidades)];
  const TCidade& praca = kCidades[(i / 3) % std::size(kCidades)];
  const TCliente& cliente = kClientes[i % std::size(kClientes)];
  const TServico& servico = kServicos[(i / 2) % std::size(kServicos)];

  n->IdentificacaoRps.Numero = std::to_string(1000 + i * 13);
  n->IdentificacaoRps.Serie = i % 3 == 0 ? "A" : i % 3 == 1 ? "B" : "1";
  n->DataEmissao = EncodeDateTime(2025, 3 + i % 9, 1 + i % 28, 8 + i % 10, i % 60, (i * 7) % 60, 0);
  n->Competencia = EncodeDate(2025, 3 + i % 9, 1 + i % 28);
  n->NaturezaOperacao = TnfseNaturezaOperacao::no1;
  n->RegimeEspecialTributacao = i % 4 == 0 ? TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP
                                           : TnfseRegimeEspecialTributacao::retNenhum;
  n->OptanteSimplesNacional = i % 4 == 0 ? TnfseSimNao::snSim : TnfseSimNao::snNao;
  n->IncentivadorCultural = TnfseSimNao::snNao;
  n->OutrasInformacoes = i % 2 == 0 ? "Pedido PED-" + s + ";Entrega conforme contrato" : "";

  auto& p = n->Prestador;
  p.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  p.IdentificacaoPrestador.InscricaoMunicipal = "4455";
  p.RazaoSocial = "Prestadora de Serviços Técnicos Ltda";
  p.NomeFantasia = "Técnica Rápida";
  p.Endereco.Endereco = "Rua das Flores";
  p.Endereco.Numero = "120";
  p.Endereco.Bairro = "Centro";
  p.Endereco.CodigoMunicipio = cidade.Codigo;
  p.Endereco.UF = cidade.UF;
  p.Endereco.CEP = cidade.Cep;
  p.Contato.Telefone = "4133334444";
  p.Contato.Email = "fiscal@prestadora.com.br";

  auto& t = n->Tomador;
  t.IdentificacaoTomador.CNPJCPF = cliente.Documento;
  t.RazaoSocial = std::string(cliente.Nome) + (i % 5 == 0 ? " - filial " + s : "");
  t.Endereco.Endereco = cliente.Rua;
  t.Endereco.Numero = std::to_string(10 + (i * 37) % 990);
  t.Endereco.Complemento = i % 3 == 0 ? "Sala " + std::to_string(1 + i % 40) : "";
  t.Endereco.Bairro = praca.Bairro;
  t.Endereco.CodigoMunicipio = praca.Codigo;
  t.Endereco.UF = praca.UF;
  t.Endereco.CEP = praca.Cep;
  t.Endereco.CodigoPais = 1058;
  t.Contato.Telefone = "11" + std::to_string(30000000 + i * 7919 % 60000000);
  t.Contato.Email = "financeiro" + s + "@cliente.com.br";

  if (i % 4 == 1) {
    auto& m = n->Intermediario;
    m.IdentificacaoIntermediario.CNPJCPF = "06157250000116";
    m.IdentificacaoIntermediario.InscricaoMunicipal = "778899";
    m.RazaoSocial = "Agência Intermediadora Ltda";
    m.CodigoMunicipio = cidade.Codigo;
  }
  if (i % 5 == 2) {
    auto& c = n->ConstrucaoCivil;
    c.CodigoObra = "OB" + std::to_string(2025000 + i);
    c.Art = "ART" + std::to_string(900000 + i);
  }

  TDadosServico& sv = n->Servico;
  sv.ItemListaServico = servico.Item;
  sv.CodigoCnae = servico.Cnae;
  sv.CodigoTributacaoMunicipio = servico.Tributacao;
  sv.Discriminacao = std::string(servico.Descricao) + ";Referente a " + std::to_string(3 + i % 9) + "/2025" +
                     (i % 7 == 0 ? ";Contrato nº " + s + " <aditivo 2>" : "");
  sv.CodigoMunicipio = cidade.Codigo;
  sv.CodigoPais = 1058;
  sv.ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
  sv.MunicipioIncidencia = std::stoi(cidade.Codigo);
  sv.ResponsavelRetencao = TnfseResponsavelRetencao::rtTomador;

  // One to three items; the note's values are their totals.
  const int itens = 1 + i % 3;
  double total = 0;
  for (int k = 1; k <= itens; ++k) {
    auto* it = sv.ItemServico.New();
    it->Descricao = std::string(servico.Descricao) + " - etapa " + std::to_string(k);
    it->ItemListaServico = std::string(servico.Item).insert(2, ".");
    it->CodigoCnae = servico.Cnae;
    it->Tributavel = TnfseSimNao::snSim;
    it->Quantidade = k + i % 4;
    it->ValorUnitario = Centavos(45.9 + (i * 17 % 900) + k * 12.35);
    it->ValorTotal = Centavos(it->Quantidade * it->ValorUnitario);
    it->Aliquota = 2 + i % 4;
    it->ValorISS = Centavos(it->ValorTotal * it->Aliquota / 100);
    if (k == 1 && i % 3 == 0) {
      it->DadosDeducao.TipoDeducao = i % 2 == 0 ? TTipoDeducao::tdMateriais : TTipoDeducao::tdSubEmpreitada;
      it->DadosDeducao.CpfCnpj = "06157250000116";
      it->DadosDeducao.NumeroNotaFiscalReferencia = std::to_string(5000 + i);
      it->DadosDeducao.ValorTotalNotaFiscal = Centavos(it->ValorTotal / 2);
      it->DadosDeducao.ValorADeduzir = Centavos(it->ValorTotal / 10);
    }
    total += it->ValorTotal;
  }
  TValores& v = sv.Valores;
  v.ValorServicos = Centavos(total);
  v.Aliquota = 2 + i % 4;
  v.BaseCalculo = v.ValorServicos;
  v.ValorIss = Centavos(v.BaseCalculo * v.Aliquota / 100);
  v.IssRetido = i % 6 == 5 ? TnfseIssRetido::stRetencao : TnfseIssRetido::stNormal;
  if (i % 2 == 1) {
    v.ValorPis = Centavos(v.ValorServicos * 0.0065);
    v.ValorCofins = Centavos(v.ValorServicos * 0.03);
  }
  if (i % 5 == 0) {
    v.ValorIr = Centavos(v.ValorServicos * 0.015);
    v.ValorCsll = Centavos(v.ValorServicos * 0.01);
  }
  // A deduction backed by a purchase invoice every fourth note.
  if (i % 4 == 3) {
    auto* d = v.DocDeducao.New();
    d->tpDedRed = TtpDedRed::drMateriais;
    d->xDescOutDed = "Materiais aplicados na obra";
    d->chNFe = "4125031122233300018155001" + std::to_string(100000000 + i) + "1" + "12345678" + "0";
    d->nDocFisc = std::to_string(100000 + i);
    d->fornec.Identificacao.CNPJCPF = "06157250000116";
    d->vDedutivelRedutivel = d->vDeducaoReducao = Centavos(total / 5);
  }
  v.DescontoIncondicionado = i % 8 == 0 ? 10 : 0;
  v.ValorLiquidoNfse = Centavos(v.ValorServicos - v.ValorPis - v.ValorCofins - v.ValorIr - v.ValorCsll -
                                v.DescontoIncondicionado - (v.IssRetido == TnfseIssRetido::stRetencao ? v.ValorIss : 0));

  // Payment in instalments every other note.
  TCondicaoPagamento& cp = n->CondicaoPagamento;
  if (i % 2 == 0) {
    const int parcelas = 2 + i % 3;
    cp.Condicao = TnfseCondicaoPagamento::cpAPrazo;
    cp.QtdParcela = parcelas;
    for (int k = 1; k <= parcelas; ++k) {
      auto* pa = cp.Parcelas.New();
      pa->Condicao = TnfseCondicaoPagamento::cpAPrazo;
      pa->Parcela = std::to_string(k);
      pa->DataVencimento = n->Competencia + 30 * k;
      pa->Valor = Centavos(v.ValorLiquidoNfse / parcelas);
    }
  } else {
    cp.Condicao = TnfseCondicaoPagamento::cpAVista;
  }

  // Rooms of a lodging.
  if (std::string_view(servico.Item) == "0901") {
    for (int k = 1; k <= 1 + i % 2; ++k) {
      auto* q = n->Quartos().New();
      q->CodigoInternoQuarto = 100 + k + i % 20;
      q->QtdHospedes = 1 + k % 3;
      q->CheckIn = n->Competencia - 2;
      q->QtdDiarias = 2;
      q->ValorDiaria = Centavos(180 + k * 35.5);
    }
  }

  // The tax reform's data on every third note.
  if (i % 3 == 0) {
    n->cLocEmi = cidade.Codigo;
    n->IBSCBS.cIndOp = "020101";
    n->IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
    n->IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
    n->IBSCBS.valores.ValorCbs = Centavos(v.ValorServicos * 0.009);
    n->IBSCBS.valores.ValorIbsMunicipal = Centavos(v.ValorServicos * 0.001);
    n->IBSCBS.valores.ValorIbsEstadual = Centavos(v.ValorServicos * 0.001);
    n->infNFSe.IBSCBS.cLocalidadeIncid = std::stoi(cidade.Codigo);
    n->infNFSe.IBSCBS.valores.fed.pCBS = 0.9;
    n->infNFSe.IBSCBS.valores.mun.pIBSMun = 0.1;
  }
  return n;
}

// ---- one pass of ours ----

struct TLote {
  const TVariante& Variante;
  std::unique_ptr<TProvedorABRASF> Provedor;
  std::vector<std::unique_ptr<TNFSe>> Notas;
  std::vector<std::string> Textos;  // written once: the npm script's model
  std::string Erro;

  std::unique_ptr<TNFSeWClass> Escritor() {
    if (Variante.V1) return CriarEscritorABRASFv1(*Provedor, Variante.Escritor);
    return CriarEscritorABRASFv2(*Provedor, Variante.Escritor);
  }
  std::unique_ptr<TNFSeRClass> Leitor() {
    if (Variante.V1) return CriarLeitorABRASFv1(*Provedor, Variante.Leitor);
    return CriarLeitorABRASFv2(*Provedor, Variante.Leitor);
  }

  std::string Escrever(TNFSe& n) {
    auto w = Escritor();
    w->NFSe = &n;
    w->VersaoNFSe = Variante.Versao;
    if (!w->GerarXml()) return {};
    return w->Document().SaveToXml();
  }

  bool Ler(const std::string& xml, TNFSe& lida) {
    auto r = Leitor();
    r->NFSe = &lida;
    r->SetArquivo(xml);
    return r->LerXml();
  }

  explicit TLote(const TVariante& v) : Variante(v), Provedor(v.Provedor()) {
    try {
      if (!Escritor() || !Leitor()) {
        Erro = "no writer or reader of that name";
        return;
      }
      for (int i = 0; i < kNotas; ++i) {
        Notas.push_back(Nota(i));
        Textos.push_back(Escrever(*Notas.back()));
        TNFSe lida;
        if (Textos.back().empty() || !Ler(Textos.back(), lida)) {
          Erro = "note " + std::to_string(i) + " not written or not read";
          return;
        }
        // The reading must reach the note, or the case measures nothing.
        if (lida.IdentificacaoRps.Numero != Notas.back()->IdentificacaoRps.Numero ||
            lida.Tomador.IdentificacaoTomador.CNPJCPF != Notas.back()->Tomador.IdentificacaoTomador.CNPJCPF ||
            lida.Servico.Valores.ValorServicos != Notas.back()->Servico.Valores.ValorServicos) {
          Erro = "note " + std::to_string(i) + " read back otherwise: " + Textos.back();
          return;
        }
      }
    } catch (const std::exception& e) {
      Erro = std::string("setup raised: ") + e.what();
    }
  }
};

TLote& Lote(size_t indice) {
  static std::vector<std::unique_ptr<TLote>> lotes(std::size(kVariantes));
  if (!lotes[indice]) lotes[indice] = std::make_unique<TLote>(kVariantes[indice]);
  return *lotes[indice];
}

// Every note written and its text read into a new note; false when a text
// differs from the one the script was given.
bool EscreverELer(TLote& lote, size_t& bytes) {
  bytes = 0;
  bool iguais = true;
  for (size_t i = 0; i < lote.Notas.size(); ++i) {
    const std::string xml = lote.Escrever(*lote.Notas[i]);
    TNFSe lida;
    lote.Ler(xml, lida);
    iguais = iguais && xml == lote.Textos[i];
    bytes += xml.size();
  }
  return iguais;
}

void BM_NFSe_Variante(benchmark::State& state, size_t indice) {
  TLote& lote = Lote(indice);
  if (!lote.Erro.empty()) {
    state.SkipWithError(lote.Erro.c_str());
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    if (!EscreverELer(lote, bytes)) {
      state.SkipWithError("a second writing differs from the first");
      break;
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  state.SetItemsProcessed(state.iterations() * kNotas);
}

const std::string kDirNpm = VERO_BENCH_SOURCE_DIR;

void BM_NFSe_VarianteNpm(benchmark::State& state, size_t indice) {
  if (std::string(VERO_NODE).empty() || !fs::exists(kDirNpm + "/node_modules/xmlbuilder2") ||
      !fs::exists(kDirNpm + "/node_modules/fast-xml-parser")) {
    state.SkipWithError("xmlbuilder2 or fast-xml-parser not installed: run npm ci in bench/nfse");
    return;
  }
  TLote& lote = Lote(indice);
  if (!lote.Erro.empty()) {
    state.SkipWithError(lote.Erro.c_str());
    return;
  }
  const fs::path arquivo = fs::temp_directory_path() / ("vero-bench-nfse-variantes-" + std::to_string(::getpid()) +
                                                        "-" + lote.Variante.Nome + ".txt");
  {
    std::ofstream f(arquivo, std::ios::binary);
    for (size_t i = 0; i < lote.Textos.size(); ++i) f << (i ? "\n\f\n" : "") << lote.Textos[i];
  }
  const int vezes = 5;
  const std::string cmd = std::string(VERO_NODE) + " '" + kDirNpm + "/bench_nfse_variantes.js' '" + arquivo.string() +
                          "' " + std::to_string(vezes);
  for (auto _ : state) {
    FILE* saida = ::popen(cmd.c_str(), "r");
    double segundos = 0, bytes = 0;
    const int lidos = saida != nullptr ? std::fscanf(saida, "%lf %lf", &segundos, &bytes) : 0;
    if (saida == nullptr || ::pclose(saida) != 0 || lidos != 2) {
      state.SkipWithError("the npm pass failed (or built other documents)");
      break;
    }
    state.SetIterationTime(segundos);
    state.counters["bytes"] = bytes;
    // Ours on the same notes, best of three passes, beside it.
    double nosso = 1e9;
    for (int r = 0; r < 3; ++r) {
      size_t b = 0;
      const auto t0 = std::chrono::steady_clock::now();
      EscreverELer(lote, b);
      nosso = std::min(nosso, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      benchmark::DoNotOptimize(b);
    }
    state.counters["vero_ms"] = nosso * 1e3;
    state.counters["vero_sobre_npm"] = nosso / segundos;
  }
  std::error_code erro;
  fs::remove(arquivo, erro);
}

#define VERO_VARIANTE(Nome, Indice)                                                                          \
  BENCHMARK_CAPTURE(BM_NFSe_Variante, Nome, Indice)->Unit(benchmark::kMillisecond);                         \
  BENCHMARK_CAPTURE(BM_NFSe_VarianteNpm, Nome, Indice)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond)
VERO_VARIANTE(Tecnos, 0);
VERO_VARIANTE(DBSeller204, 1);
VERO_VARIANTE(Publica, 2);
VERO_VARIANTE(SpeedGov, 3);
VERO_VARIANTE(Giss, 4);
VERO_VARIANTE(EloTech, 5);
VERO_VARIANTE(Betha, 6);
VERO_VARIANTE(SigCorp204, 7);
VERO_VARIANTE(iiBrasil, 8);
#undef VERO_VARIANTE

}  // namespace
