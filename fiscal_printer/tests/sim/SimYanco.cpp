#include "fiscal_printer/tests/sim/SimYanco.h"

#include <chrono>
#include <stdexcept>

namespace vero::fiscal_printer::sim {

namespace {
constexpr char STX = 0x02, ETX = 0x03, ACK = 0x14, NAK = 0x15;

std::string Soma(const std::string& s) {
  unsigned v = 0;
  for (unsigned char c : s) v += c;
  v %= 65536;
  return std::string{static_cast<char>(v / 256), static_cast<char>(v % 256)};
}
}  // namespace

TSimYanco::TSimYanco(const std::string& APorta) : TSimPorta(APorta) { Inicia(); }

TSimYanco::~TSimYanco() { Para(); }

void TSimYanco::Falhar(TFalhaYanco AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}
void TSimYanco::RetornoNoProximo(const std::string& ACodigo) {
  std::lock_guard<std::mutex> l(fMutex);
  fRetornoProximo = ACodigo;
}
std::vector<std::string> TSimYanco::Pacotes() {
  std::lock_guard<std::mutex> l(fMutex);
  return fPacotes;
}

std::string TSimYanco::Empacota(const std::string& ASeq, const std::string& ADados) {
  const std::string r = std::string(1, STX) + ASeq + "  " + ADados + ETX;
  return r + Soma(r);
}

void TSimYanco::Recebe(std::string& buf, bool) {
  for (;;) {
    const size_t stx = buf.find(STX);
    if (stx == std::string::npos) {
      buf.clear();
      break;
    }
    buf.erase(0, stx);
    const size_t etx = buf.find(ETX);
    if (etx == std::string::npos || buf.size() < etx + 3) break;
    const std::string pacote = buf.substr(0, etx + 3);
    buf.erase(0, etx + 3);
    Trata(pacote);
  }
}

void TSimYanco::Trata(const std::string& APacote) {
  std::unique_lock<std::mutex> l(fMutex);
  fPacotes.push_back(APacote);
  const size_t n = APacote.size();
  if (n < 8 || Soma(APacote.substr(0, n - 2)) != APacote.substr(n - 2)) {
    ++fSomasErradas;
    l.unlock();
    Escreve(std::string(1, NAK), false);
    return;
  }
  std::string seq = APacote.substr(1, 4);
  const std::string cmd = APacote.substr(5, n - 8);
  bool dividida = false;
  if (!fFalhas.empty()) {
    const TFalhaYanco f = fFalhas.front();
    fFalhas.pop_front();
    switch (f) {
      case TFalhaYanco::SemAck: return;
      case TFalhaYanco::Nak:
        l.unlock();
        Escreve(std::string(1, NAK), false);
        return;
      case TFalhaYanco::AckInvalido:
        l.unlock();
        Escreve("\x06", false);
        return;
      case TFalhaYanco::SequenciaErrada: seq = seq == "0001" ? "0002" : "0001"; break;
      case TFalhaYanco::Dividida: dividida = true; break;
    }
  }
  Registra(cmd);
  std::string dados;
  if (!fRetornoProximo.empty()) {
    dados = fRetornoProximo;
    fRetornoProximo.clear();
  } else {
    dados = Responde(cmd);
  }
  l.unlock();
  Escreve(std::string(1, ACK), false);
  Escreve(Empacota(seq, dados), dividida);
}

namespace {
std::string Z(int64_t v, int n) {
  std::string s = std::to_string(v < 0 ? -v : v);
  if (static_cast<int>(s.size()) < n) s.insert(0, static_cast<size_t>(n) - s.size(), '0');
  return s;
}
std::string Em(std::string s, size_t pos, const std::string& v) {  // 1-based
  if (s.size() < pos - 1 + v.size()) s.resize(pos - 1 + v.size(), ' ');
  s.replace(pos - 1, v.size(), v);
  return s;
}
}  // namespace

std::string TSimYanco::Responde(const std::string& c) {
  TEstadoFiscal& e = fEstado;
  if (c.rfind("1F", 0) == 0) return c.substr(2);  // the echo that proves the printer
  if (c == "25") {
    std::string r(50, '0');
    r = Em(r, 3, e.RequerZ() ? "4" : RequerX ? "3" : "2");
    r = Em(r, 7, GavetaAberta ? "0" : "1");
    r = Em(r, 9, PoucoPapel ? "1" : "0");
    r = Em(r, 11, e.EmPagamento() ? "4" : e.CupomAberto() ? "2" : "0");
    const TData& m = e.Movimento.Vazia() ? e.Relogio() : e.Movimento;
    return Em(r, 45, m.DDMMAA());
  }
  if (c == "2E") {
    std::string r(758, ' ');
    for (size_t n = 0; n < 13; ++n)
      r = Em(r, 5 * n + 1, "T" + Z(n < e.Aliquotas.size() ? e.Aliquotas[n].Centesimos : 0, 4));
    for (size_t n = 0; n < 30; ++n) {
      std::string nome = n < e.Formas.size() ? e.Formas[n].Descricao : "---";
      nome.resize(15, ' ');
      r = Em(r, 98 + 15 * n, nome);
    }
    r = Em(r, 750, Z(e.CRO, 4));
    return Em(r, 755, Z(e.CRZ, 4));
  }
  if (c == "2D0") return "YANCO  " + Em(std::string(10, ' '), 1, e.NumSerie.substr(0, 10)) + "21";
  if (c.size() == 5 && c.rfind("34", 0) == 0) {
    const int n = std::stoi(c.substr(2));
    const auto& d = e.Dia;
    switch (n) {
      case 1: return Z(e.GT, 14);
      case 3: return Z(d.VendaBruta, 14);
      case 4: return Z(d.Acrescimos, 14);
      case 5: return Z(0, 14);
      case 6: return Z(d.Descontos, 14);
      case 7: return Z(0, 14);
      case 8: return "CAN" + Z(d.Cancelamentos, 14);
      case 67: return Z(d.F, 14);
      case 68: return Z(d.I, 14);
      case 69: return Z(d.N, 14);
      case 70: return Z(e.Relogio().Hora, 2) + ":" + Z(e.Relogio().Minuto, 2) + (e.HorarioVerao ? "V" : "");
      case 71: {
        const TData& t = e.Relogio();
        return "DATA " + Z(t.Dia, 2) + "/" + Z(t.Mes, 2) + "/" + Z(t.Ano % 100, 2);
      }
      case 72: return Z(e.CupomAberto() ? e.SubTotal() : 0, 14);
      case 73: return "CG" + e.CNPJ;
      case 74: return "IE" + e.IE;
      case 76: return Z(e.NumECF, 4);
      case 77: return Z(e.COO, 6);
      default: break;
    }
    if (n >= 54 && n <= 66) {
      const size_t i = static_cast<size_t>(n - 54);
      return Z(i < e.Aliquotas.size() ? e.Aliquotas[i].Total : 0, 14);
    }
  }
  const auto ret = [](int erro) -> std::string {
    switch (erro) {
      case ERR_OK: return "00";
      case ERR_CUPOM_ABERTO: return "43";
      case ERR_CUPOM_FECHADO: return "41";
      case ERR_ALIQUOTA_NAO_PROGRAMADA: return "34";
      case ERR_NAO_TOTALIZADO: return "32";
      case ERR_JA_SUBTOTALIZADO: return "31";
      case ERR_ITEM_NAO_EXISTE:
      case ERR_CANCELAMENTO_JA_EFETUADO: return "70";
      case ERR_AGUARDANDO_RZ: return "50";
      case ERR_FPG_NAO_PROGRAMADA: return "35";
      default: return "53";
    }
  };
  const auto num = [](const std::string& t) -> int64_t {
    int64_t v = 0;
    for (char ch : t) {
      if (ch < '0' || ch > '9') throw std::invalid_argument(t);
      v = v * 10 + (ch - '0');
    }
    return v;
  };
  try {
    if (c == "130") return ret(e.AbreCupom(""));
    if (c.rfind("14", 0) == 0 && c.size() >= 2 + 13 + 30 + 9 + 7 + 12 + 3) {
      const int64_t preco = num(c.substr(45, 9)), qtd = num(c.substr(54, 7));
      const std::string aliq = c.substr(73, c.size() - 74);
      const std::string cod = aliq == "14" ? "FF" : aliq == "15" ? "II" : aliq == "16" ? "NN" : aliq;
      return ret(e.VendeItem(cod, qtd, preco, 0, 0, c.substr(15, 30)));
    }
    if (c.rfind("18", 0) == 0 && c.size() == 2 + 12 + 4 + 1) {
      const int n = e.NumUltimoItem();
      if (n == 0) return "41";
      const char k = c.back();
      const int64_t base = e.Itens()[static_cast<size_t>(n - 1)].Valor;
      const int64_t v = (k == '1' || k == '3') ? (base * num(c.substr(14, 4)) + 5000) / 10000 : num(c.substr(2, 12)) / 10;
      return ret(e.DescontoItem(n, k == '2' || k == '3', v));
    }
    if (c.rfind("35", 0) == 0 && c.size() == 25) return ret(e.CancelaItem(static_cast<int>(num(c.substr(2, 3)))));
    if (c.rfind("1B", 0) == 0 && c.size() == 2 + 13 + 4 + 1) {
      const int64_t v = num(c.substr(2, 13)) / 10;
      return ret(e.Subtotaliza(c.back() == '0' ? -v : v));
    }
    if (c.rfind("15", 0) == 0 && c.size() == 2 + 2 + 13) {
      if (e.CupomAberto() && !e.EmPagamento()) e.Subtotaliza(0);
      return ret(e.Pagamento(static_cast<int>(num(c.substr(2, 2))), num(c.substr(4, 13)) / 10));
    }
    if (c.rfind("1600", 0) == 0 && c.size() == 4 + 168) {
      Fechamentos.push_back(c.substr(4));
      return ret(e.FechaCupom(c.substr(4)));
    }
    if (c == "1D" || c == "1E") return ret(e.CancelaCupom());
    if (c == "121" || c.rfind("241", 0) == 0) {
      RequerX = false;
      return ret(e.LeituraX());
    }
    if (c.rfind("221", 0) == 0) return ret(e.ReducaoZ());
    if (c == "26" || c.rfind("11", 0) == 0) return "00";
    if (c == "080" || c == "081") {
      e.HorarioVerao = c == "081";
      return "00";
    }
    if (c == "120" || c == "240" + std::string(13, ' ')) return ret(e.AbreRelatorio(1));
    if ((c.rfind("2A0", 0) == 0 || c.rfind("2B0", 0) == 0) && c.size() == 3 + 46)
      return ret(e.LinhaRelatorio(c.substr(3)));
    if (c == "132") return ret(e.AbreVinculado());
    if (c == "2C") return ret(e.FechaRelatorio());
    if (c.rfind("28", 0) == 0 && c.size() == 2 + 6 + 6 + 4 + 4 + 1) return "00";
    if (c == "2F") return LeituraMF;
  } catch (const std::invalid_argument&) {
    return "35";
  }
  return "40";  // unknown function
}

}  // namespace vero::fiscal_printer::sim
