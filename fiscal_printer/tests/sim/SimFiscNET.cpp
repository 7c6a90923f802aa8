#include "fiscal_printer/tests/sim/SimFiscNET.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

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

TSimFiscNET::TSimFiscNET(const std::string& APorta) {
  fFd = ::open(APorta.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fFd < 0) throw std::runtime_error("simulator: cannot open " + APorta);
  termios t{};
  ::tcgetattr(fFd, &t);
  ::cfmakeraw(&t);
  ::tcsetattr(fFd, TCSANOW, &t);
  fEstado.NumSerie = "FN0110BR000000054321";
  fTextos = {{"Marca", "Elgin"}, {"Modelo", "ELGIN FIT"}, {"VersaoSW", "01.00.05"}, {"TextoLivre", ""}};
  fThread = std::thread([this] { Loop(); });
}

TSimFiscNET::~TSimFiscNET() {
  fParar = true;
  if (fThread.joinable()) fThread.join();
  if (fFd >= 0) ::close(fFd);
}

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
void TSimFiscNET::SetTexto(const std::string& ANome, const std::string& AValor) {
  std::lock_guard<std::mutex> l(fMutex);
  fTextos[ANome] = AValor;
}
std::vector<TComandoFiscNET> TSimFiscNET::Comandos() {
  std::lock_guard<std::mutex> l(fMutex);
  return fComandos;
}
void TSimFiscNET::LimpaRegistro() {
  std::lock_guard<std::mutex> l(fMutex);
  fComandos.clear();
}

std::string TSimFiscNET::Responde(const TComandoFiscNET& c) {
  TEstadoFiscal& e = fEstado;
  const auto ok = [&](const std::string& v) { return RespostaFiscNET(c.Seq, "0", v); };
  const auto erro = [&](int cod, const std::string& nome, const std::string& circ) {
    return RespostaFiscNET(c.Seq, std::to_string(cod),
                           "NomeErro=" + TextoFiscNET(nome) + " Circunstancia=" + TextoFiscNET(circ));
  };
  if (c.Nome == "LeInteiro") {
    const std::string n = ParamFiscNET(c.Params, "NomeInteiro");
    const std::map<std::string, int64_t> ints = {
        {"COO", e.COO},   {"CCF", e.CCF},   {"CRO", e.CRO},   {"CRZ", e.CRZ},
        {"GNF", e.GNF},   {"GRG", e.GRG},   {"CDC", e.CDC},   {"CFC", e.CFC},
        {"ECF", e.NumECF}, {"Loja", e.NumLoja}, {"ContadorProprietarios", e.Usuario},
        {"COOInicioDia", e.Z.COO + 1}, {"CRZRestantes", 3000 - e.CRZ},
        {"ContadorDocUltimoItemVendido", e.NumUltimoItem()},
        // 1 free, 2 sale, 4 payment, 32 report, 128 non-fiscal
        {"EstadoFiscal", e.EmPagamento()       ? 4
                         : e.CupomAberto()     ? 2
                         : e.RelatorioAberto() ? 32
                         : e.NaoFiscalAberto() ? 128
                                               : 1},
        // bit 5 blocked, bit 7 a Z reduction is due
        {"Indicadores", (fBloqueada ? 32 : 0) | (e.RequerZ() ? 128 : 0)}};
    const auto it = ints.find(n);
    if (it == ints.end()) return erro(8000, "ErroCMDNomeInvalido", "Inteiro " + n + " inexistente");
    return ok("ValorInteiro=" + std::to_string(it->second));
  }
  if (c.Nome == "LeTexto") {
    const std::string n = ParamFiscNET(c.Params, "NomeTexto");
    std::string v;
    if (n == "NumeroSerieECF") v = e.NumSerie;
    else if (n == "CNPJ") v = e.CNPJ;
    else if (n == "IE") v = e.IE;
    else if (n == "IM") v = e.IM;
    else if (fTextos.count(n)) v = fTextos[n];
    else return erro(8000, "ErroCMDNomeInvalido", "Texto " + n + " inexistente");
    return ok("ValorTexto=" + TextoFiscNET(v));
  }
  if (c.Nome == "LeMoeda") {
    const std::string n = ParamFiscNET(c.Params, "NomeDadoMonetario");
    const std::map<std::string, int64_t> m = {{"TotalDocLiquido", e.SubTotal()},
                                              {"TotalDocValorPago", e.TotalPago()},
                                              {"GT", e.GT},
                                              {"TotalDiaVendaBruta", e.Dia.VendaBruta},
                                              {"TotalDiaTroco", e.Dia.Troco},
                                              {"TotalDiaAcrescimos", e.Dia.Acrescimos},
                                              {"TotalDiaCancelamentosIcms", e.Dia.Cancelamentos},
                                              {"TotalDiaDescontos", e.Dia.Descontos}};
    const auto it = m.find(n);
    if (it == m.end()) return erro(8000, "ErroCMDNomeInvalido", "Moeda " + n + " inexistente");
    return ok("ValorMoeda=" + Moeda(it->second));
  }
  if (c.Nome == "LeData" && ParamFiscNET(c.Params, "NomeData") == "Data") {
    char b[16];
    std::snprintf(b, sizeof b, "%02d/%02d/%04d", e.Relogio().Dia, e.Relogio().Mes, e.Relogio().Ano);
    return ok(std::string("ValorData=#") + b + "#");
  }
  if (c.Nome == "LeHora" && ParamFiscNET(c.Params, "NomeHora") == "Hora") {
    char b[16];
    std::snprintf(b, sizeof b, "%02d:%02d:%02d", e.Relogio().Hora, e.Relogio().Minuto, e.Relogio().Segundo);
    return ok(std::string("ValorHora=#") + b + "#");
  }
  if (c.Nome == "LeIndicador") {
    const std::string n = ParamFiscNET(c.Params, "NomeIndicador");
    const auto ind = [&](bool v) { return ok(std::string("ValorNumericoIndicador=") + (v ? "1" : "0")); };
    if (n == "HorarioVerao") return ind(e.HorarioVerao);
    if (n == "SensorGaveta") return ind(fGaveta);
    if (n == "SensorPoucoPapel") return ind(fPoucoPapel);
    return erro(8000, "ErroCMDNomeInvalido", "Indicador " + n + " inexistente");
  }
  const auto par = [&](const char* n) { return ParamFiscNET(c.Params, n); };
  const auto estado = [&](int cod) {
    return cod == ERR_OK ? ok("") : erro(8000 + cod, "ErroEstado" + std::to_string(cod), c.Nome);
  };
  if (c.Nome == "LeAliquota") {
    const int n = std::stoi(par("CodAliquotaProgramavel"));
    if (n < 0 || n >= static_cast<int>(e.Aliquotas.size()))
      return erro(8050, "ErroCMDAliquotaNaoCarregada", "");
    const auto& a = e.Aliquotas[static_cast<size_t>(n)];
    return ok("CodAliquotaProgramavel=" + std::to_string(n) + " PercentualAliquota=" + Moeda(a.Centesimos) +
              " AliquotaICMS=" + (a.ISS ? "f" : "t"));
  }
  if (c.Nome == "LeMeioPagamento") {
    const int n = std::stoi(par("CodMeioPagamentoProgram"));
    const int i = n == -2 ? 0 : n + 1;  // -2 is the cash entry
    if (i < 0 || i >= static_cast<int>(e.Formas.size()))
      return erro(8060, "ErroCMDFormaPagamentoIndefinida", "");
    const auto& f = e.Formas[static_cast<size_t>(i)];
    return ok("CodMeioPagamentoProgram=" + std::to_string(n) + " NomeMeioPagamento=" + TextoFiscNET(f.Descricao) +
              " PermiteVinculado=" + (f.Vinculado ? "t" : "f"));
  }
  if (c.Nome == "AbreCupomFiscal") return estado(e.AbreCupom(par("IdConsumidor")));
  if (c.Nome == "VendeItem" || c.Nome == "VendaDeItem") {
    const int a = std::stoi(par("CodAliquota"));
    char cod[16];
    std::snprintf(cod, sizeof cod, "%02d", a + 1);  // programmable codes count from 0
    const std::string codigo = a == -2 ? "FF" : a == -3 ? "II" : a == -4 ? "NN" : cod;
    return estado(e.VendeItem(codigo, Milesimos(par("Quantidade")), Milesimos(par("PrecoUnitario")), 0, 0,
                              par("NomeProduto")));
  }
  if (c.Nome == "AcresceItemFiscal" && par("Cancelar") == "f" && !par("ValorAcrescimo").empty()) {
    const int64_t v = Milesimos(par("ValorAcrescimo")) / 10;
    return estado(e.DescontoItem(e.NumUltimoItem(), v > 0, v < 0 ? -v : v));
  }
  if (c.Nome == "CancelaItemFiscal") return estado(e.CancelaItem(std::stoi(par("NumItem"))));
  if (c.Nome == "AcresceSubtotal") return estado(e.Subtotaliza(Milesimos(par("ValorAcrescimo")) / 10));
  if (c.Nome == "PagaCupom") {
    if (!e.EmPagamento()) {
      const int r = e.Subtotaliza(0);
      if (r != ERR_OK) return estado(r);
    }
    const int forma = std::stoi(par("CodMeioPagamento"));
    return estado(e.Pagamento(forma == -2 ? 1 : forma + 2, Milesimos(par("Valor")) / 10));
  }
  if (c.Nome == "ImprimeTexto") {
    e.Impresso.push_back(par("TextoLivre"));
    return ok("");
  }
  if (c.Nome == "EncerraDocumento") return estado(e.FechaCupom(""));
  if (c.Nome == "CancelaCupom") return estado(e.CancelaCupom());
  return erro(8000, "ErroCMDComandoInexistente", "Comando " + c.Nome + " inexistente");
}

void TSimFiscNET::Loop() {
  std::string buf;
  while (!fParar) {
    pollfd p{fFd, POLLIN, 0};
    if (::poll(&p, 1, 20) > 0 && (p.revents & POLLIN)) {
      char tmp[4096];
      const ssize_t n = ::read(fFd, tmp, sizeof tmp);
      if (n > 0) buf.append(tmp, static_cast<size_t>(n));
    }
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

      std::unique_lock<std::mutex> l(fMutex);
      fComandos.push_back(c);
      std::string r;
      TFalhaFiscNET f{};
      bool falha = false;
      if (!fFalhas.empty()) {
        f = fFalhas.front();
        fFalhas.pop_front();
        falha = true;
      }
      if (falha && f == TFalhaFiscNET::Silencio) continue;
      if (fErroProximo) {
        r = RespostaFiscNET(c.Seq, std::to_string(fErroProximo),
                            "NomeErro=" + TextoFiscNET(fNomeErro) + " Circunstancia=" + TextoFiscNET(fCircunstancia));
        fErroProximo = 0;
      } else {
        r = Responde(c);
      }
      l.unlock();
      if (falha && f == TFalhaFiscNET::Lixo) r = "\x05zz" + r;
      if (falha && f == TFalhaFiscNET::Cortada) r = r.substr(0, 6) + r.substr(r.size() / 2);
      if (falha && f == TFalhaFiscNET::SemNumero) r = RespostaFiscNET(c.Seq, "x1", "");
      Escreve(r, falha && f == TFalhaFiscNET::Dividida);
    }
  }
}

void TSimFiscNET::Escreve(const std::string& ABytes, bool ADividida) {
  const size_t passo = ADividida ? 1 : ABytes.size();
  size_t feito = 0;
  while (feito < ABytes.size()) {
    const ssize_t n = ::write(fFd, ABytes.data() + feito, std::min(passo, ABytes.size() - feito));
    if (n > 0) feito += static_cast<size_t>(n);
    std::this_thread::sleep_for(std::chrono::milliseconds(ADividida ? 3 : (n > 0 ? 0 : 1)));
  }
}

}  // namespace vero::fiscal_printer::sim
