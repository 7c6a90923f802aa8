#include "fiscal_printer/tests/sim/SimFiscNET.h"

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace vero::fiscal_printer::sim {

namespace {

// The printer's money form: thousands points, comma decimals.
std::string Moeda(int64_t c) {
  const int64_t a = c < 0 ? -c : c;
  std::string inteiro = std::to_string(a / 100);
  for (int i = static_cast<int>(inteiro.size()) - 3; i > 0; i -= 3) inteiro.insert(static_cast<size_t>(i), ".");
  char b[8];
  std::snprintf(b, sizeof b, ",%02lld", static_cast<long long>(a % 100));
  return (c < 0 ? "-" : "") + inteiro + b;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A number parameter ("12,5") in thousandths.
int64_t Milesimos(const std::string& v) {
  const size_t p = v.find(',');
  const bool neg = !v.empty() && v[0] == '-';
  const std::string i = v.substr(neg ? 1 : 0, p == std::string::npos ? std::string::npos : p - (neg ? 1 : 0));
  std::string d = p == std::string::npos ? "" : v.substr(p + 1);
  d.resize(3, '0');
  const int64_t r = std::stoll(i.empty() ? "0" : i) * 1000 + std::stoll(d.substr(0, 3));
  return neg ? -r : r;
}


// "Nome[12]" split into its name and index (-1 without one).
std::pair<std::string, int> Indexado(const std::string& n) {
  const size_t a = n.find('[');
  if (a == std::string::npos || n.back() != ']') return {n, -1};
  return {n.substr(0, a), std::atoi(n.substr(a + 1).c_str())};
}

std::string Dig(int64_t v, int n) {
  std::string s = std::to_string(v < 0 ? 0 : v);
  if (static_cast<int>(s.size()) < n) s.insert(0, static_cast<size_t>(n) - s.size(), '0');
  return s.substr(s.size() - static_cast<size_t>(n));
}

std::string DataTexto(const TData& d) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d/%02d/%04d", d.Dia, d.Mes, d.Ano);
  return b;
}
std::string HoraTexto(const TData& d) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d:%02d:%02d", d.Hora, d.Minuto, d.Segundo);
  return b;
}

}  // namespace

std::string TextoFiscNET(const std::string& t) {
  std::string r = "\"";
  for (unsigned char c : t) {
    if (c == '"') {
      r += "\\\"";
    } else if (c < 32 || c >= 128) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02X", c);
      r += b;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r + "\"";
}

std::string RespostaFiscNET(int ASeq, const std::string& ACodigo, const std::string& AValores) {
  const std::string corpo = "{" + std::to_string(ASeq) + ";" + ACodigo + ";" + AValores + ";";
  return corpo + std::to_string(corpo.size() - 1) + "}";
}

std::string ParamFiscNET(const std::string& p, const std::string& nome) {
  const std::string chave = nome + "=";
  size_t i = 0;
  while ((i = p.find(chave, i)) != std::string::npos && i > 0 && p[i - 1] != ' ') ++i;
  if (i == std::string::npos) return "";
  i += chave.size();
  std::string bruto;
  if (i < p.size() && p[i] == '"') {
    for (++i; i < p.size() && p[i] != '"'; ++i) {
      if (p[i] == '\\' && i + 1 < p.size()) bruto += p[i++];
      bruto += p[i];
    }
  } else {
    const size_t f = p.find(' ', i);
    bruto = p.substr(i, f == std::string::npos ? std::string::npos : f - i);
  }
  std::string r;
  for (size_t k = 0; k < bruto.size(); ++k) {
    if (bruto[k] == '\\' && k + 3 < bruto.size() + 0 && bruto[k + 1] == 'x' && Hex(bruto[k + 2]) >= 0 &&
        Hex(bruto[k + 3]) >= 0) {
      r += static_cast<char>(Hex(bruto[k + 2]) * 16 + Hex(bruto[k + 3]));
      k += 3;
    } else if (bruto[k] == '\\' && k + 1 < bruto.size()) {
      r += bruto[++k];
    } else {
      r += bruto[k];
    }
  }
  return r;
}

TSimFiscNET::TSimFiscNET(const std::string& APorta) : TSimPorta(APorta) {
  fEstado.NumSerie = "FN0110BR000000054321";
  fEstado.CNFs = {{"Recebimento", 0, 0}, {"Sangria", 0, 0}, {"Suprimento", 0, 0}};
  fTextos = {{"Marca", "Elgin"}, {"Modelo", "ELGIN FIT"}, {"VersaoSW", "01.00.05"}, {"TextoLivre", ""},
             {"NumeroSerieMFD", "FN0110BR000000054321M"}, {"Cliche", "LOJA DO TESTE"}};
  Inicia();
}

TSimFiscNET::~TSimFiscNET() { Para(); }

void TSimFiscNET::Falhar(TFalhaFiscNET AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}
void TSimFiscNET::ErroNoProximo(int ACodigo, const std::string& ANome, const std::string& ACircunstancia) {
  std::lock_guard<std::mutex> l(fMutex);
  fErroProximo = ACodigo;
  fNomeErro = ANome;
  fCircunstancia = ACircunstancia;
}
void TSimFiscNET::ValoresNoProximo(const std::string& AValores) {
  std::lock_guard<std::mutex> l(fMutex);
  fTemValores = true;
  fValores = AValores;
}
void TSimFiscNET::ErroNoComando(const std::string& ANome, int ACodigo, const std::string& ANomeErro) {
  std::lock_guard<std::mutex> l(fMutex);
  fErroComando[ANome] = {ACodigo, ANomeErro};
}
void TSimFiscNET::SetTexto(const std::string& ANome, const std::string& AValor) {
  std::lock_guard<std::mutex> l(fMutex);
  fTextos[ANome] = AValor;
}
void TSimFiscNET::SetTextoLeitura(const std::string& ATexto, size_t APedaco) {
  std::lock_guard<std::mutex> l(fMutex);
  fTextoLeitura = ATexto;
  fPedaco = APedaco ? APedaco : 200;
}
std::vector<TComandoFiscNET> TSimFiscNET::Comandos() {
  std::lock_guard<std::mutex> l(fMutex);
  return fRecebidos;
}
void TSimFiscNET::LimpaRegistro() {
  TSimPorta::LimpaRegistro();
  std::lock_guard<std::mutex> l(fMutex);
  fRecebidos.clear();
}

void TSimFiscNET::PreparaLeitura(const std::string& ATitulo) {
  std::string t = fTextoLeitura;
  if (t.empty()) {
    // The printer's own layout: formatting sequences and a 48-dash rule.
    const std::string regua(48, '-');
    t = "\x1B" "E1" + ATitulo + "\x1B" "E0\r\n" + regua + "\r\nCOO: " + Dig(fEstado.COO, 6) +
        "\r\nGT: " + Moeda(fEstado.GT) + "\r\n" + regua + "\r\n";
  }
  fTextoLeitura.clear();
  fLeitura.clear();
  for (size_t i = 0; i < t.size(); i += fPedaco) fLeitura.push_back(t.substr(i, fPedaco));
}

// Layout B: GT, cancellations, discounts, sixteen rate totals, F, I, N,
// nine non-fiscal totals and counters, COO, movement date, surcharges.
std::string TSimFiscNET::DadosUltimaZ() const {
  const TReducaoZSim& z = fEstado.Z;
  const auto m = [](int64_t v) { return Dig(v, 14); };
  std::string t = "00" + Dig(z.GT, 18) + m(z.Totais.Cancelamentos) + m(z.Totais.Descontos);
  t += std::string(64, '0');  // 49-112: fields the driver does not read
  for (size_t i = 0; i < 16; ++i) t += m(i < z.TotaisAliquota.size() ? z.TotaisAliquota[i] : 0);
  t += m(z.Totais.F) + m(z.Totais.I) + m(z.Totais.N);
  t += std::string(28, '0');  // 379-406
  for (size_t i = 0; i < 9; ++i) t += m(i < z.TotaisCNF.size() ? z.TotaisCNF[i] : 0);
  for (size_t i = 0; i < 9; ++i) t += Dig(i < z.ContadoresCNF.size() ? z.ContadoresCNF[i] : 0, 4);
  t += Dig(z.COO, 6) + std::string(8, '0') + z.Movimento.DDMMAA() + m(z.Totais.Acrescimos);
  return t;
}

std::string TSimFiscNET::Responde(const TComandoFiscNET& c) {
  TEstadoFiscal& e = fEstado;
  const auto ok = [&](const std::string& v) { return RespostaFiscNET(c.Seq, "0", v); };
  const auto erro = [&](int cod, const std::string& nome, const std::string& circ) {
    return RespostaFiscNET(c.Seq, std::to_string(cod),
                           "NomeErro=" + TextoFiscNET(nome) + " Circunstancia=" + TextoFiscNET(circ));
  };
  const auto par = [&](const char* n) { return ParamFiscNET(c.Params, n); };
  const auto inteiro = [&](const char* n) { return std::atoi(par(n).c_str()); };
  const auto estado = [&](int cod) {
    if (cod == 101 || cod == ERR_CUPOM_FECHADO) return erro(8020, "ErroCMDCupomFechado", c.Nome);
    return cod == ERR_OK ? ok("") : erro(8000 + cod, "ErroEstado" + std::to_string(cod), c.Nome);
  };
  const auto nenhum = [&](const std::string& n) { return erro(11017, "ErroProtNomeRegistrador", n); };

  if (c.Nome == "LeInteiro") {
    const std::string n = par("NomeInteiro");
    const auto [nome, idx] = Indexado(n);
    if (nome == "CON" && idx >= fPrimeiroCNF && idx - fPrimeiroCNF < static_cast<int>(e.CNFs.size()))
      return ok("ValorInteiro=" + std::to_string(e.CNFs[static_cast<size_t>(idx - fPrimeiroCNF)].Contador));
    if (nome == "CER" && idx >= 0 && idx < static_cast<int>(e.RGs.size()))
      return ok("ValorInteiro=" + std::to_string(e.RGs[static_cast<size_t>(idx)].Contador));
    if (idx >= 0) return nenhum(n);
    const std::map<std::string, int64_t> ints = {
        {"COO", e.COO},   {"CCF", e.CCF},   {"CRO", e.CRO},   {"CRZ", e.CRZ},
        {"GNF", e.GNF},   {"GRG", e.GRG},   {"CDC", e.CDC},   {"CFC", e.CFC},
        {"ECF", e.NumECF}, {"Loja", e.NumLoja}, {"ContadorProprietarios", e.Usuario},
        {"COOInicioDia", e.Z.COO + 1}, {"CRZRestantes", 3000 - e.CRZ},
        {"ContadorDocUltimoItemVendido", e.NumUltimoItem()},
        {"TipoUltimoDocEmitido", fUltimoDoc},
        {"Arredondamento", e.Arredonda ? 0 : 1},
        {"PermiteISS", 15},
        // 1 free, 2 sale, 4 payment, 32 report, 128 non-fiscal
        {"EstadoFiscal", e.EmPagamento()       ? 4
                         : e.CupomAberto()     ? 2
                         : e.RelatorioAberto() || fEstornoAberto ? 32
                         : e.NaoFiscalAberto() ? 128
                                               : 1},
        // bit 5 blocked, bit 7 a Z reduction is due
        {"Indicadores", (fBloqueada ? 32 : 0) | (e.RequerZ() ? 128 : 0)}};
    const auto it = ints.find(n);
    if (it == ints.end()) return nenhum(n);
    return ok("ValorInteiro=" + std::to_string(it->second));
  }
  if (c.Nome == "LeTexto") {
    const std::string n = par("NomeTexto");
    std::string v;
    if (n == "NumeroSerieECF") v = e.NumSerie;
    else if (n == "CNPJ") v = e.CNPJ;
    else if (n == "IE") v = e.IE;
    else if (n == "IM") v = e.IM;
    else if (fTextos.count(n)) v = fTextos[n];  // a test's own text wins
    else if (n == "DadosUltimaReducaoZ") v = DadosUltimaZ();
    else return nenhum(n);
    return ok("ValorTexto=" + TextoFiscNET(v));
  }
  if (c.Nome == "EscreveTexto") {
    fTextos[par("NomeTexto")] = par("ValorTexto");
    return ok("");
  }
  if (c.Nome == "LeMoeda") {
    const std::string n = par("NomeDadoMonetario");
    const auto [nome, idx] = Indexado(n);
    const auto moeda = [&](int64_t v) { return ok("ValorMoeda=" + Moeda(v)); };
    if (nome == "TotalDiaValorAliquota" && idx >= 0 && idx < static_cast<int>(e.Aliquotas.size()))
      return moeda(e.Aliquotas[static_cast<size_t>(idx)].Total);
    if (nome == "TotalDiaMeioPagamento" && idx >= fPrimeiroFPG &&
        idx - fPrimeiroFPG + 1 < static_cast<int>(e.Formas.size()))
      return moeda(e.Formas[static_cast<size_t>(idx - fPrimeiroFPG + 1)].Total);
    if (nome == "TotalDiaNaoFiscal" && idx >= fPrimeiroCNF && idx - fPrimeiroCNF < static_cast<int>(e.CNFs.size()))
      return moeda(e.CNFs[static_cast<size_t>(idx - fPrimeiroCNF)].Total);
    if (nome == "VendaBrutaReducao" && idx == e.Z.CRZ && idx > 0) return moeda(e.Z.Totais.VendaBruta);
    if (idx >= 0) return nenhum(n);
    const std::map<std::string, int64_t> m = {{"TotalDocLiquido", e.SubTotal()},
                                              {"TotalDocValorPago", e.TotalPago()},
                                              {"GT", e.GT},
                                              {"TotalDiaVendaBruta", e.Dia.VendaBruta},
                                              {"TotalDiaTroco", e.Dia.Troco},
                                              {"TotalDiaAcrescimos", e.Dia.Acrescimos},
                                              {"TotalDiaCancelamentosIcms", e.Dia.Cancelamentos},
                                              {"TotalDiaDescontos", e.Dia.Descontos},
                                              {"TotalDiaSubstituicaoTributariaICMS", e.Dia.F},
                                              {"TotalDiaIsencaoICMS", e.Dia.I},
                                              {"TotalDiaNaoTributadoICMS", e.Dia.N},
                                              {"TotalDiaDinheiro", e.Formas.empty() ? 0 : e.Formas[0].Total},
                                              // this printer keeps no ISSQN or non-fiscal adjustments
                                              {"TotalDiaAcrescimosISSQN", 0},
                                              {"TotalDiaCancelamentosISSQN", 0},
                                              {"TotalDiaDescontosISSQN", 0},
                                              {"TotalDiaIsencaoISSQN", 0},
                                              {"TotalDiaNaoTributadoISSQN", 0},
                                              {"TotalDiaSubstituicaoTributariaISSQN", 0},
                                              {"TotalDiaAcrescimosNaoFiscais", 0},
                                              {"TotalDiaCancelamentosNaoFiscais", 0},
                                              {"TotalDiaDescontosNaoFiscais", 0}};
    const auto it = m.find(n);
    if (it == m.end()) return nenhum(n);
    return moeda(it->second);
  }
  if (c.Nome == "LeData") {
    const auto [nome, idx] = Indexado(par("NomeData"));
    if (nome == "Data") return ok("ValorData=#" + DataTexto(e.Relogio()) + "#");
    if (nome == "DataAbertura" && !e.Movimento.Vazia()) return ok("ValorData=#" + DataTexto(e.Movimento) + "#");
    if (nome == "DataReducao" && idx == e.CRZ && idx > 0) return ok("ValorData=#" + DataTexto(e.Z.Emissao) + "#");
    return nenhum(par("NomeData"));
  }
  if (c.Nome == "LeHora") {
    const auto [nome, idx] = Indexado(par("NomeHora"));
    if (nome == "Hora") return ok("ValorHora=#" + HoraTexto(e.Relogio()) + "#");
    if (nome == "HoraReducao" && idx == e.CRZ && idx > 0) return ok("ValorHora=#" + HoraTexto(e.Z.Emissao) + "#");
    return erro(11000, "ErroProtNomeRegistrador", par("NomeHora"));
  }
  if (c.Nome == "LeIndicador") {
    const std::string n = par("NomeIndicador");
    const auto ind = [&](bool v) {
      const std::string s = v ? "1" : "0";
      return ok("ValorNumericoIndicador=" + s + " ValorTextoIndicador=\"" + s + "\"");
    };
    if (n == "HorarioVerao") return ind(e.HorarioVerao);
    if (n == "SensorGaveta") return ind(fGaveta);
    if (n == "SensorPoucoPapel") return ind(fPoucoPapel);
    if (n == "SensorCheque") return ind(false);
    if (n == "DiaAberto") return ind(!e.Movimento.Vazia() && !e.RequerZ());
    if (n == "DiaFechado") return ind(e.RequerZ());
    return nenhum(n);
  }
  if (c.Nome == "LeAliquota") {
    const int n = inteiro("CodAliquotaProgramavel");
    if (n < 0 || n >= static_cast<int>(e.Aliquotas.size()))
      return erro(8050, "ErroCMDAliquotaNaoCarregada", "");
    const auto& a = e.Aliquotas[static_cast<size_t>(n)];
    return ok("CodAliquotaProgramavel=" + std::to_string(n) + " PercentualAliquota=" + Moeda(a.Centesimos) +
              " AliquotaICMS=" + (a.ISS ? "f" : "t"));
  }
  if (c.Nome == "LeMeioPagamento") {
    const int n = inteiro("CodMeioPagamentoProgram");
    const int i = n == -2 ? 0 : n + 1;  // -2 is the cash entry
    if (n == -1 || i < 0 || i >= static_cast<int>(e.Formas.size()))
      return erro(8060, "ErroCMDFormaPagamentoIndefinida", "");
    const auto& f = e.Formas[static_cast<size_t>(i)];
    return ok("CodMeioPagamentoProgram=" + std::to_string(n) + " NomeMeioPagamento=" + TextoFiscNET(f.Descricao) +
              " PermiteVinculado=" + (f.Vinculado ? "t" : "f"));
  }
  if (c.Nome == "LeNaoFiscal") {
    const int n = inteiro("CodNaoFiscal");
    if (n < 0 || n >= static_cast<int>(e.CNFs.size()) || e.CNFs[static_cast<size_t>(n)].Descricao.empty())
      return erro(8070, "ErroCMDNaoFiscalIndefinido", "");
    return ok("CodNaoFiscal=" + std::to_string(n) + " NomeNaoFiscal=" +
              TextoFiscNET(e.CNFs[static_cast<size_t>(n)].Descricao));
  }
  if (c.Nome == "LeGerencial") {
    const int n = inteiro("CodGerencial");
    if (n < 0 || n >= static_cast<int>(e.RGs.size()) || e.RGs[static_cast<size_t>(n)].Descricao.empty())
      return erro(8080, "ErroCMDGerencialNaoDefinido", "");
    return ok("CodGerencial=" + std::to_string(n) + " NomeGerencial=" +
              TextoFiscNET(e.RGs[static_cast<size_t>(n)].Descricao));
  }
  if (c.Nome == "DefineAliquota") {
    const int pos = inteiro("CodAliquotaProgramavel");
    const std::string p = par("PercentualAliquota");
    const int cent = static_cast<int>(Milesimos(p) / 10);
    const bool iss = par("AliquotaICMS") == "f";
    if (pos >= 0 && pos < static_cast<int>(e.Aliquotas.size())) {
      e.Aliquotas[static_cast<size_t>(pos)] = {cent, iss, 0};
      return ok("CodAliquotaProgramavel=" + std::to_string(pos));
    }
    const int r = e.ProgramaAliquota(cent, iss);
    if (r) return estado(r);
    return ok("CodAliquotaProgramavel=" + std::to_string(e.Aliquotas.size() - 1));
  }
  if (c.Nome == "DefineMeioPagamento") {
    int idx = 0;
    const int r = e.ProgramaForma(par("NomeMeioPagamento"), par("PermiteVinculado") == "t", idx);
    if (r) return estado(r);
    return ok("CodMeioPagamentoProgram=" + std::to_string(idx == 1 ? -2 : idx - 2));
  }
  if (c.Nome == "DefineNaoFiscal") {
    int pos = inteiro("CodNaoFiscal");
    if (pos < 0) pos = static_cast<int>(e.CNFs.size());
    const int r = e.ProgramaCNF(pos + 1, par("NomeNaoFiscal"));
    if (r) return estado(r);
    return ok("CodNaoFiscal=" + std::to_string(pos));
  }
  if (c.Nome == "DefineGerencial") {
    const std::string p = par("CodGerencial");
    const int pos = p.empty() ? static_cast<int>(e.RGs.size()) : std::atoi(p.c_str());
    const int r = e.ProgramaRG(pos + 1, par("NomeGerencial"));
    if (r) return estado(r);
    return ok("CodGerencial=" + std::to_string(pos));
  }
  if (c.Nome == "AbreCupomFiscal") {
    const int r = e.AbreCupom(par("IdConsumidor"));
    if (!r) fUltimoDoc = 3;
    return estado(r);
  }
  if (c.Nome == "VendeItem" || c.Nome == "VendaDeItem") {
    const int a = inteiro("CodAliquota");
    char cod[16];
    std::snprintf(cod, sizeof cod, "%02d", a + 1);  // programmable codes count from 0
    const std::string codigo = a == -2 ? "FF" : a == -3 ? "II" : a == -4 ? "NN" : cod;
    return estado(e.VendeItem(codigo, Milesimos(par("Quantidade")), Milesimos(par("PrecoUnitario")), 0, 0,
                              par("NomeProduto")));
  }
  if (c.Nome == "AcresceItemFiscal" && par("Cancelar") == "f") {
    const int item = par("NumItem").empty() ? e.NumUltimoItem() : inteiro("NumItem");
    int64_t v = 0;
    if (!par("ValorAcrescimo").empty()) {
      v = Milesimos(par("ValorAcrescimo")) / 10;
    } else if (!par("ValorPercentual").empty() && item >= 1 && item <= e.NumUltimoItem()) {
      const int64_t base = e.Itens()[static_cast<size_t>(item - 1)].Valor;
      v = (base * Milesimos(par("ValorPercentual")) + (Milesimos(par("ValorPercentual")) < 0 ? -50000 : 50000)) /
          100000;
    }
    return estado(e.DescontoItem(item, v > 0, v < 0 ? -v : v));
  }
  if (c.Nome == "AcresceItemFiscal")
    return estado(e.CancelaDescontoItem(par("NumItem").empty() ? e.NumUltimoItem() : inteiro("NumItem")));
  if (c.Nome == "CancelaItemFiscal") return estado(e.CancelaItem(inteiro("NumItem")));
  if (c.Nome == "AcresceSubtotal") return estado(e.Subtotaliza(Milesimos(par("ValorAcrescimo")) / 10));
  if (c.Nome == "PagaCupom") {
    if (e.CupomAberto() && !e.EmPagamento()) {
      const int r = e.Subtotaliza(0);
      if (r != ERR_OK) return estado(r);
    }
    const int forma = inteiro("CodMeioPagamento");
    return estado(e.Pagamento(forma == -2 ? 1 : forma + 2, Milesimos(par("Valor")) / 10));
  }
  if (c.Nome == "ImprimeTexto") {
    if (e.RelatorioAberto()) return estado(e.LinhaRelatorio(par("TextoLivre")));
    e.Impresso.push_back(par("TextoLivre"));
    return ok("");
  }
  if (c.Nome == "IdentificaConsumidor") {
    e.Impresso.push_back("CONSUMIDOR " + par("IdConsumidor"));
    return ok("");
  }
  if (c.Nome == "EncerraDocumento") {
    if (fEstornoAberto) {
      fEstornoAberto = false;
      e.Impresso.push_back("FIM ESTORNO");
      return ok("");
    }
    if (e.RelatorioAberto()) {
      fCCDAberto = false;
      return estado(e.FechaRelatorio());
    }
    return estado(e.FechaCupom(""));
  }
  if (c.Nome == "CancelaCupom") {
    if (fCCDAberto) return erro(8086, "ErroCMDCCDAberto", "Comprovante de credito ou debito aberto");
    if (e.NaoFiscalAberto()) return estado(e.CancelaNaoFiscal());
    const int r = e.CancelaCupom();
    if (!r) fUltimoDoc = 7;
    return estado(r);
  }
  if (c.Nome == "AbreCupomNaoFiscal") {
    const int r = e.AbreNaoFiscal();
    if (!r) fUltimoDoc = 4;
    return estado(r);
  }
  if (c.Nome == "EmiteItemNaoFiscal") return estado(e.ItemNaoFiscal(inteiro("CodNaoFiscal") + 1,
                                                                    Milesimos(par("Valor")) / 10));
  if (c.Nome == "AbreGerencial") {
    const int r = e.AbreRelatorio(inteiro("CodGerencial") + 1);
    if (!r) fUltimoDoc = 15;
    return estado(r);
  }
  if (c.Nome == "AbreCreditoDebito") {
    const int forma = inteiro("CodMeioPagamento");
    const size_t i = forma == -2 ? 0 : static_cast<size_t>(forma + 1);
    if (i >= e.Formas.size() || !e.Formas[i].Vinculado) return erro(8030, "ErroCMDFormaPagamentoInvalida", "");
    const int r = e.AbreVinculado();
    if (r) return estado(r);
    fCCDAberto = true;
    fCCDs.push_back(e.COO);
    fUltimoDoc = 12;
    return ok("");
  }
  if (c.Nome == "EstornaCreditoDebito") {
    const int coo = inteiro("COO");
    const auto it = std::find(fCCDs.begin(), fCCDs.end(), coo);
    if (it == fCCDs.end()) return erro(8040, "ErroCMDCOOInvalido", "COO " + std::to_string(coo));
    fCCDs.erase(it);
    if (fCCDAberto) {
      e.FechaRelatorio();
      fCCDAberto = false;
    }
    ++e.COO;
    fEstornoAberto = true;
    fUltimoDoc = 17;
    e.Impresso.push_back("ESTORNO CCD " + std::to_string(coo));
    return ok("");
  }
  if (c.Nome == "EmiteLeituraX") {
    if (par("Destino") == "S") {
      PreparaLeitura("LEITURA X");
      return ok("");
    }
    const int r = e.LeituraX();
    if (!r) fUltimoDoc = 1;
    return estado(r);
  }
  if (c.Nome == "EmiteReducaoZ") {
    if (fRecusaHoraZ && !par("Hora").empty()) return erro(8092, "ErroCMDHoraInvalida", "");
    const int r = e.ReducaoZ();
    if (!r) {
      fUltimoDoc = 2;
      fCCDs.clear();
    }
    return estado(r);
  }
  if (c.Nome == "EmiteLeituraMF" || c.Nome == "EmiteLeituraFitaDetalhe") {
    const bool mf = c.Nome == "EmiteLeituraMF";
    if (par("Destino") == "S") {
      PreparaLeitura(mf ? "LEITURA DA MEMORIA FISCAL" : "LEITURA DA MEMORIA DE FITA DETALHE");
      return ok("");
    }
    ++e.COO;
    fUltimoDoc = 11;
    e.Impresso.push_back("LEITURA MF");
    return ok("");
  }
  if (c.Nome == "LeImpressao") {
    std::string t;
    if (!fLeitura.empty()) {
      t = fLeitura.front();
      fLeitura.pop_front();
    }
    return ok("TextoImpressao=" + TextoFiscNET(t));
  }
  if (c.Nome == "AbreGaveta") {
    fGaveta = true;
    return ok("");
  }
  if (c.Nome == "AvancaPapel" || c.Nome == "CortaPapel" || c.Nome == "ChancelaCheque") {
    e.Impresso.push_back(c.Nome + " " + c.Params);
    return ok("");
  }
  if (c.Nome == "AcertaHorarioVerao") {
    e.HorarioVerao = inteiro("EntradaHV") == 1;
    return ok("");
  }
  if (c.Nome == "ReinicializaEquipamento") {
    if (e.CupomAberto()) e.CancelaCupom();
    if (e.NaoFiscalAberto()) e.CancelaNaoFiscal();
    if (e.RelatorioAberto()) e.FechaRelatorio();
    fCCDAberto = fEstornoAberto = false;
    return ok("");
  }
  return erro(8000, "ErroCMDComandoInexistente", "Comando " + c.Nome + " inexistente");
}

void TSimFiscNET::Recebe(std::string& buf, bool) {
  for (;;) {
    const size_t ini = buf.find('{');
    if (ini == std::string::npos) {
      buf.clear();
      break;
    }
    buf.erase(0, ini);
    const size_t fim = buf.find('}');
    if (fim == std::string::npos) break;
    TComandoFiscNET c;
    c.Pacote = buf.substr(0, fim + 1);
    buf.erase(0, fim + 1);
    // {seq;name;params;length}: the length counts up to the last ";".
    const std::string corpo = c.Pacote.substr(1, c.Pacote.size() - 2);
    const size_t ult = corpo.rfind(';');
    const size_t p1 = corpo.find(';');
    const size_t p2 = p1 == std::string::npos ? p1 : corpo.find(';', p1 + 1);
    if (ult == std::string::npos || p2 == std::string::npos || p2 > ult) continue;
    if (corpo.substr(ult + 1) != std::to_string(ult + 1)) continue;  // a bad packet gets no answer
    c.Seq = std::atoi(corpo.substr(0, p1).c_str());
    c.Nome = corpo.substr(p1 + 1, p2 - p1 - 1);
    c.Params = p2 < ult ? corpo.substr(p2 + 1, ult - p2 - 1) : "";

    std::string r;
    TFalhaFiscNET f{};
    bool falha = false;
    {
      std::lock_guard<std::mutex> l(fMutex);
      fRecebidos.push_back(c);
      Registra(c.Pacote);
      if (!fFalhas.empty()) {
        f = fFalhas.front();
        fFalhas.pop_front();
        falha = true;
      }
      if (falha && f == TFalhaFiscNET::Silencio) continue;
      const auto ec = fErroComando.find(c.Nome);
      if (fErroProximo) {
        r = RespostaFiscNET(c.Seq, std::to_string(fErroProximo),
                            "NomeErro=" + TextoFiscNET(fNomeErro) + " Circunstancia=" + TextoFiscNET(fCircunstancia));
        fErroProximo = 0;
      } else if (fTemValores) {
        r = RespostaFiscNET(c.Seq, "0", fValores);
        fTemValores = false;
      } else if (ec != fErroComando.end()) {
        r = RespostaFiscNET(c.Seq, std::to_string(ec->second.first),
                            "NomeErro=" + TextoFiscNET(ec->second.second) + " Circunstancia=\"\"");
        fErroComando.erase(ec);
      } else {
        r = Responde(c);
      }
    }
    if (falha && f == TFalhaFiscNET::Lixo) r = "\x05zz" + r;
    if (falha && f == TFalhaFiscNET::Cortada) r = r.substr(0, 6) + r.substr(r.size() / 2);
    if (falha && f == TFalhaFiscNET::SemNumero) r = RespostaFiscNET(c.Seq, "x1", "");
    if (falha && f == TFalhaFiscNET::SeqErrada) {
      TComandoFiscNET outro = c;
      outro.Seq = c.Seq == 1 ? 250 : c.Seq - 1;
      std::lock_guard<std::mutex> l(fMutex);
      r = Responde(outro);
    }
    Escreve(r, falha && f == TFalhaFiscNET::Dividida);
  }
}

}  // namespace vero::fiscal_printer::sim
