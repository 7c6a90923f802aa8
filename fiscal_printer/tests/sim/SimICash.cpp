#include "fiscal_printer/tests/sim/SimICash.h"
#include "fiscal_printer/tests/sim/SimCampos.h"

#include <cstdio>


namespace vero::fiscal_printer::sim {

namespace {
constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, NAK = 0x15, FF = 0x0C;

std::string Soma(const std::string& s) {
  unsigned v = 0;
  for (unsigned char c : s) v += c;
  v %= 65536;
  return std::string{static_cast<char>(v / 256), static_cast<char>(v % 256)};
}
}  // namespace

TSimICash::TSimICash(const std::string& APorta) : TSimPorta(APorta) {
  // The types that withdrawals and supplies name.
  fEstado.CNFs.push_back({"SANGRIA", 0, 0});
  fEstado.CNFs.push_back({"FUNDO DE CAIXA", 0, 0});
  Inicia();
}

TSimICash::~TSimICash() { Para(); }

void TSimICash::Falhar(TFalhaICash AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}
void TSimICash::ErroNoProximo(char AErro) {
  std::lock_guard<std::mutex> l(fMutex);
  fErroProximo = AErro;
}
void TSimICash::Define(const std::string& ACmd, const std::string& ADados, bool ALeituraSerial) {
  std::lock_guard<std::mutex> l(fMutex);
  fDados[ACmd] = ADados;
  if (ALeituraSerial) fSeriais.insert(ACmd);
}
std::vector<std::string> TSimICash::Pacotes() {
  std::lock_guard<std::mutex> l(fMutex);
  return fPacotes;
}
std::string TSimICash::Confirmacoes() {
  std::lock_guard<std::mutex> l(fMutex);
  return fConfirmacoes;
}

std::string TSimICash::Empacota(char AEstado, char AErro, const std::string& ADados, bool ASomaErrada) {
  // Two characters after the STX are covered by the sum but carry nothing.
  const std::string p = std::string(1, STX) + "00" + ADados + ETX;
  std::string s = Soma(p);
  if (ASomaErrada) s[1] = static_cast<char>(s[1] ^ 0x55);
  return std::string{AEstado, AErro} + p + s;
}

void TSimICash::Recebe(std::string& buf, bool) {
  for (;;) {
    // The driver's own acknowledgements of our answers.
    while (!buf.empty() && buf[0] != STX) {
      std::string resposta;
      {
        std::lock_guard<std::mutex> l(fMutex);
        fConfirmacoes += buf[0];
        if (buf[0] == NAK) resposta = fUltimaResposta;
      }
      buf.erase(0, 1);
      if (!resposta.empty()) Escreve(resposta);
    }
    if (buf.empty()) break;
    const size_t etx = buf.find(ETX);
    if (etx == std::string::npos || buf.size() < etx + 3) break;
    const std::string pacote = buf.substr(0, etx + 3);
    buf.erase(0, etx + 3);
    Trata(pacote);
  }
}

void TSimICash::Trata(const std::string& APacote) {
  std::unique_lock<std::mutex> l(fMutex);
  fPacotes.push_back(APacote);
  const size_t n = APacote.size();
  if (n < 5 || Soma(APacote.substr(0, n - 2)) != APacote.substr(n - 2)) {
    ++fSomasErradas;
    l.unlock();
    Escreve(std::string(1, NAK), false);
    return;
  }
  const std::string cmd = APacote.substr(1, n - 4);
  bool dividida = false, somaErrada = false, soStatus = false, cortada = false;
  if (!fFalhas.empty()) {
    const TFalhaICash f = fFalhas.front();
    fFalhas.pop_front();
    switch (f) {
      case TFalhaICash::SemAck: return;
      case TFalhaICash::Nak:
        l.unlock();
        Escreve(std::string(1, NAK), false);
        return;
      case TFalhaICash::AckInvalido:
        l.unlock();
        Escreve("\x07", false);
        return;
      case TFalhaICash::SomaErrada: somaErrada = true; break;
      case TFalhaICash::Dividida: dividida = true; break;
      case TFalhaICash::SoStatus: soStatus = true; break;
      case TFalhaICash::Cortada: cortada = true; break;
    }
  }
  Registra(cmd);
  char erro = fErroProximo;
  fErroProximo = ' ';
  const auto it = fDados.find(cmd);
  std::string dados;
  bool serial = fSeriais.count(cmd) > 0;
  if (it != fDados.end()) {
    dados = it->second;
  } else if (erro == ' ') {
    const char e = Executa(cmd, dados, serial);
    if (e != ' ') {
      erro = e;
      dados.clear();
    }
  }
  const char estado = Estado.load() ? Estado.load() : EstadoDoModelo();
  std::string resposta;
  if (soStatus) {
    resposta = std::string{estado, erro};
  } else if (serial) {
    // The printed text after the usual head, then FF and the status again.
    resposta = std::string{estado, erro, STX, '0', '0'} + dados + FF + estado + erro;
  } else {
    fUltimaResposta = Empacota(estado, erro, dados);
    resposta = somaErrada ? Empacota(estado, erro, dados, true) : fUltimaResposta;
  }
  l.unlock();
  Escreve(std::string(1, ACK), false);
  if (cortada) resposta.resize(resposta.size() / 2);
  Escreve(resposta, dividida);
}

namespace {

// "18,00" from 1800.
std::string Taxa(int ACentesimos) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d,%02d", ACentesimos / 100, ACentesimos % 100);
  return b;
}

// The printer's error byte for what the shared state refuses.
char ErroICash(int AErro) {
  switch (AErro) {
    case ERR_OK: return ' ';
    case ERR_CUPOM_ABERTO: return '\'';
    case ERR_PARAMETRO:
    case ERR_ITEM_NAO_EXISTE:
    case ERR_DESCONTO_MAIOR:
    case ERR_DESCONTO_ITEM_MAIOR: return '-';
    case ERR_ALIQUOTA_NAO_PROGRAMADA:
    case ERR_FPG_NAO_PROGRAMADA:
    case ERR_CNF_NAO_PROGRAMADO:
    case ERR_RG_NAO_PROGRAMADO: return '/';
    case ERR_AGUARDANDO_RZ: return 'D';
    case ERR_CANCELAMENTO_JA_EFETUADO: return '*';
    default: return ',';
  }
}

}  // namespace

char TSimICash::EstadoDoModelo() const {
  const TEstadoFiscal& e = fEstado;
  if (e.RequerZ()) return 'E';
  if (e.CupomAberto()) {
    if (!e.EmPagamento()) return e.Itens().empty() ? '1' : '2';
    if (e.TotalPago() == 0) return '3';
    return e.TotalPago() < e.SubTotal() ? '4' : '5';
  }
  if (e.NaoFiscalAberto()) return '7';
  if (e.RelatorioAberto()) return fVinculado ? 'F' : 'B';
  return '0';
}

std::string TSimICash::Registrador(int n) {
  const TEstadoFiscal& e = fEstado;
  const auto par = [](char AKind, int64_t AValor) { return std::string(1, AKind) + " 0,00 " + Digitos(AValor, 13); };
  if (n >= 19 && n <= 35) {
    const size_t i = static_cast<size_t>(n - 19);
    if (i >= e.Aliquotas.size()) return std::string(20, ' ');
    const TAliquotaSim& a = e.Aliquotas[i];
    return std::string(a.ISS ? "S" : "T") + Taxa(a.Centesimos) + " " + Digitos(a.Total, 13);
  }
  if (n >= 45 && n <= 64) {
    const size_t i = static_cast<size_t>(n - 45);
    if (i >= e.CNFs.size()) return Digitos(0, 13) + " " + Digitos(0, 4) + std::string(15, ' ');
    return Digitos(e.CNFs[i].Total, 13) + " " + Digitos(e.CNFs[i].Contador, 4) + Preenche(e.CNFs[i].Descricao, 15);
  }
  if (n >= 65 && n <= 74) {
    const size_t i = static_cast<size_t>(n - 65);
    if (i >= e.Formas.size()) return Digitos(0, 14) + " " + std::string(15, ' ') + "0";
    const TFormaSim& f = e.Formas[i];
    return Digitos(f.Total, 14) + " " + Preenche(f.Descricao, 15) + (f.Vinculado ? "1" : "0");
  }
  const TData& r = e.Relogio();
  const TData mov = e.Movimento.Vazia() ? TData{r.Dia, r.Mes, r.Ano} : e.Movimento;
  switch (n) {
    case 0: return Digitos(e.CRO, 4);
    case 1: return Digitos(e.CRZ, 4);
    case 2: return Digitos(e.Z.COO + 1, 6) + Digitos(e.COO, 6);
    case 3: return Digitos(e.GNF, 6);
    case 4: return Digitos(e.CCF, 6);
    case 5: return Digitos(e.GRG, 6);
    case 8: return Digitos(e.CDC, 4);
    case 9: return Digitos(e.GT, 18);
    case 10: return Digitos(e.Dia.VendaBruta, 14);
    case 11: return Digitos(e.Dia.Cancelamentos, 14);
    case 12: return Digitos(e.Dia.Descontos, 14);
    case 13: return Digitos(e.Dia.Acrescimos, 14);
    case 36: return par('F', e.Dia.F);
    case 37: return par('F', 0);
    case 38: return par('I', e.Dia.I);
    case 39: return par('I', 0);
    case 40: return par('N', e.Dia.N);
    case 41: return par('N', 0);
    case 81:
      return Digitos(r.Dia, 2) + Digitos(r.Mes, 2) + Digitos(r.Ano, 4) + Digitos(r.Hora, 2) + Digitos(r.Minuto, 2) + Digitos(r.Segundo, 2);
    case 82: return std::string(fGaveta ? "1" : "0") + (PoucoPapel ? "0" : "1") + (e.HorarioVerao ? "1" : "0");
    case 83: return Digitos(mov.Dia, 2) + Digitos(mov.Mes, 2) + Digitos(mov.Ano, 4);
    case 85: return Digitos(e.NumLoja, 4);
    case 86: return Digitos(e.NumECF, 4);
    case 89: return "010203";
    case 90: return Preenche(fOperador, 10);
    case 91: return e.NumSerie;
    case 94: return e.CNPJ;
    case 95: return e.IE;
    default: return "";
  }
}

char TSimICash::Executa(const std::string& c, std::string& ADados, bool& ASerial) {
  TEstadoFiscal& e = fEstado;
  const auto r = [](int AErro) { return ErroICash(AErro); };
  try {
    if (c == "10" || c == "44" || c.rfind("44", 0) == 0) return ' ';
    if (c.size() == 5 && c.rfind("67", 0) == 0) {
      ADados = Registrador(static_cast<int>(NumCampo(c, 2, 3)));
      return ' ';
    }
    if (c == "2E") {
      ADados = Digitos(e.CupomAberto() ? e.SubTotal() : 0, 14) + std::string(14, ' ') + Digitos(e.TotalPago(), 14);
      return ' ';
    }
    if (c == "200") return r(e.AbreCupom(""));
    if (c.rfind("2C", 0) == 0) {
      if (c.size() != 2 + 30 + 79 + 32) return '#';
      fConsumidores.push_back(c.substr(2));
      return ' ';
    }
    if (c.rfind("21", 0) == 0) {
      // code 14, description 28, quantity 7, unit 3, price 8, decimals 1, rate 7.
      if (c.size() != 2 + 14 + 28 + 7 + 3 + 8 + 1 + 7) return '#';
      const int64_t qtd = NumCampo(c, 44, 7);
      const int64_t casas = NumCampo(c, 62, 1);
      if (casas != 2 && casas != 3) return '(';
      const int64_t preco = NumCampo(c, 54, 8) * (casas == 2 ? 10 : 1);
      const std::string taxa = Apara(c.substr(63, 7));
      std::string codigo;
      if (taxa == "F1") codigo = "FF";
      else if (taxa == "I1") codigo = "II";
      else if (taxa == "N1") codigo = "NN";
      else {
        for (size_t i = 0; i < e.Aliquotas.size(); ++i)
          if (std::string(e.Aliquotas[i].ISS ? "S" : "T") + Taxa(e.Aliquotas[i].Centesimos) + "%" == taxa)
            codigo = Digitos(static_cast<int64_t>(i) + 1, 2);
        if (codigo.empty()) return '/';
      }
      if (char x = r(e.VendeItem(codigo, qtd, preco, 0, 0, Apara(c.substr(16, 28)))); x != ' ') return x;
      ADados = Digitos(e.NumUltimoItem(), 3);
      return ' ';
    }
    if (c.rfind("26", 0) == 0) {
      if (c.size() != 2 + 1 + 4 + 12 + 3) return '#';
      const int64_t tipo = NumCampo(c, 2, 1), pct = NumCampo(c, 3, 4), valor = NumCampo(c, 7, 12);
      const int item = static_cast<int>(NumCampo(c, 19, 3));
      if (tipo < 1 || tipo > 4) return '-';
      if (item < 1 || item > static_cast<int>(e.Itens().size())) return '-';
      const int64_t base = e.Itens()[static_cast<size_t>(item) - 1].Valor;
      const int64_t v = (tipo == 1 || tipo == 3) ? (base * pct + 5000) / 10000 : valor;
      return r(e.DescontoItem(item, tipo >= 3, v));
    }
    if (c.rfind("25", 0) == 0) return c.size() == 5 ? r(e.CancelaItem(static_cast<int>(NumCampo(c, 2, 3)))) : '#';
    if (c.rfind("27", 0) == 0 || c.rfind("37", 0) == 0) {
      if (c.size() != 2 + 1 + 4 + 12) return '#';
      const int64_t tipo = NumCampo(c, 2, 1), valor = NumCampo(c, 7, 12);
      if (tipo != 2 && tipo != 4) return '-';
      const int64_t sinal = tipo == 2 ? -valor : valor;
      return r(c[0] == '2' ? e.Subtotaliza(sinal) : e.SubtotalNaoFiscal(sinal));
    }
    if (c.rfind("22", 0) == 0 || c.rfind("32", 0) == 0) {
      if (c.size() != 2 + 2 + 13) return '#';
      // The first payment ends the sale when no subtotal came.
      if (c[0] == '2' && e.CupomAberto() && !e.EmPagamento())
        if (char x = r(e.Subtotaliza(0)); x != ' ') return x;
      return r(e.Pagamento(static_cast<int>(NumCampo(c, 2, 2)), NumCampo(c, 4, 13)));
    }
    if (c.rfind("23", 0) == 0 || c.rfind("33", 0) == 0) {
      if (c.size() != 2 + 4 * 49) return '#';
      fTextos.push_back(c.substr(2));
      return ' ';
    }
    if (c == "17") return r(e.FechaCupom(""));
    if (c == "29") return e.CupomAberto() ? r(e.CancelaCupom()) : ',';
    if (c == "2A") return e.CupomAberto() ? ',' : r(e.CancelaCupom());
    if (c == "30") return r(e.AbreNaoFiscal());
    if (c.rfind("31", 0) == 0) {
      if (c.size() != 2 + 12 + 2) return '#';
      return r(e.ItemNaoFiscal(static_cast<int>(NumCampo(c, 14, 2)), NumCampo(c, 2, 12)));
    }
    if (c == "18") return r(e.FechaNaoFiscal());
    if (c == "38") return r(e.CancelaNaoFiscal());
    if (c == "39") return e.NaoFiscalAberto() ? ',' : ' ';
    if (c.rfind("41", 0) == 0) {
      if (c.size() != 2 + 2 + 2 + 13 && c.size() != 2 + 2 + 2 + 13 + 4 * 49) return '#';
      const int cnf = static_cast<int>(NumCampo(c, 2, 2)), fpg = static_cast<int>(NumCampo(c, 4, 2));
      const int64_t valor = NumCampo(c, 6, 13);
      if (char x = r(e.AbreNaoFiscal()); x != ' ') return x;
      char x = r(e.ItemNaoFiscal(cnf, valor));
      if (x == ' ') x = r(e.Pagamento(fpg, valor));
      if (x == ' ') x = r(e.FechaNaoFiscal());
      if (x != ' ') e.CancelaNaoFiscal();
      if (c.size() > 19) fTextos.push_back(c.substr(19));
      return x;
    }
    if (c == "45") {
      fGaveta = true;
      return ' ';
    }
    if (c == "510") return r(e.LeituraX());
    if (c == "650" || c == "660") {
      if (c == "650")
        if (char x = r(e.LeituraX()); x != ' ') return x;
      ASerial = true;
      ADados = fTextoLeitura;
      return ' ';
    }
    if (c.rfind("72", 0) == 0) {
      if (c.size() != 4) return '#';
      // One reduction a day.
      if (!e.UltimaZ.Vazia() && e.Movimento.Vazia() && e.UltimaZ.DiaJuliano() == e.Relogio().DiaJuliano())
        return 'C';
      return r(e.ReducaoZ());
    }
    if (c == "71") {
      e.HorarioVerao = !e.HorarioVerao;
      return ' ';
    }
    if (c.rfind("70", 0) == 0) {
      if (c.size() != 12) return '#';
      fOperador = Apara(c.substr(2));
      return ' ';
    }
    if (c == "5601") {
      fVinculado = false;
      return r(e.AbreRelatorio(1));
    }
    if (c.rfind("570", 0) == 0 || c.rfind("420", 0) == 0) {
      if (!e.RelatorioAberto() || (c[0] == '4') != fVinculado) return ',';
      return r(e.LinhaRelatorio(c.substr(3)));
    }
    if (c.rfind("47", 0) == 0) {
      if (c.size() < 2 + 2 + 2 + 13) return '#';
      const int fpg = static_cast<int>(NumCampo(c, 2, 2));
      if (fpg < 1 || fpg > static_cast<int>(e.Formas.size())) return '/';
      fVinculado = true;
      return r(e.AbreVinculado());
    }
    if (c == "58" || c == "43") {
      if (!e.RelatorioAberto() || (c == "43") != fVinculado) return ',';
      return r(e.FechaRelatorio());
    }
    if (c.rfind("54", 0) == 0) return c.size() == 2 + 4 + 4 + 1 ? ' ' : '#';
    if (c.rfind("55", 0) == 0) return c.size() == 2 + 8 + 8 + 1 ? ' ' : '#';
    if (c.rfind("0A", 0) == 0) {
      if (c.size() != 2 + 2 + 15 + 1) return '#';
      const size_t pos = static_cast<size_t>(NumCampo(c, 2, 2));
      if (pos < 1 || pos > 10) return '-';
      if (e.Formas.size() < pos) e.Formas.resize(pos);
      e.Formas[pos - 1] = {Apara(c.substr(4, 15)), c[19] == '1', 0};
      return ' ';
    }
    if (c.rfind("09", 0) == 0) {
      if (c.size() != 2 + 2 + 1 + 15) return '#';
      const int pos = static_cast<int>(NumCampo(c, 2, 2));
      if (pos < 1 || pos > 20) return '-';
      return r(e.ProgramaCNF(pos, Apara(c.substr(5, 15))));
    }
  } catch (const TCampoInvalido&) {
    return '(';
  }
  return '$';
}

std::vector<std::string> TSimICash::Textos() {
  std::lock_guard<std::mutex> l(fMutex);
  return fTextos;
}
std::vector<std::string> TSimICash::Consumidores() {
  std::lock_guard<std::mutex> l(fMutex);
  return fConsumidores;
}
void TSimICash::SetTextoLeitura(const std::string& ATexto) {
  std::lock_guard<std::mutex> l(fMutex);
  fTextoLeitura = ATexto;
}

}  // namespace vero::fiscal_printer::sim
