// The non-fiscal printer: construction, activation, the state file, the
// journal, the snapshot, the day state machine and the registers.

#include "fiscal_printer/drivers/VozuECFNaoFiscal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "devices/transport/VozuDevice.h"
#include "fiscal_printer/drivers/VozuECFDrivers.h"
#include "fiscal_printer/drivers/VozuECFNaoFiscalInterno.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace naofiscal;
using vero::foundation::AscToString;
using vero::foundation::IntToStrZero;
using vero::foundation::PadCenter;
using vero::foundation::StringToAsc;

namespace {

const char* const kVariaveis = "Variaveis";
const char* const kImpressora = "Impressora";
const char* const kFim = "*FIM*";

const char* const kAvisoLegal =
    "Este Emulador destina-se EXCLUSIVAMENTE para auxiliar no desenvolvimento de aplicativos para as impressoras "
    "fiscais. \r\n\r\nUsar o emulador para fins comerciais sem a devida impressão do Cupom Fiscal ou Nota Fiscal "
    "pode caracterizar crime de Sonegação Fiscal.\r\n\r\nContinua com o uso do Emulador ?";

// Amounts go out with a point whatever the process's settings, and are read
// back with either separator.
std::string TextoValor(double AValor) { return FloatToStr(AValor, TFormatSettings::Invariant()); }

double LeValor(const TCustomIniFile& Ini, const std::string& Secao, const std::string& Chave, double Padrao) {
  const std::string t = Ini.ReadString(Secao, Chave, "");
  if (Trim(t).empty()) return Padrao;
  try {
    return vero::foundation::TextoParaFloat(t);
  } catch (const EConvertError&) {
    return Padrao;
  }
}

void GravaValor(TCustomIniFile& Ini, const std::string& Secao, const std::string& Chave, double Valor) {
  Ini.WriteString(Secao, Chave, TextoValor(Valor));
}

// A position past what ADigitos can number is refused: its cut name would
// fall on an earlier section.
std::string Secao(const char* APrefixo, size_t N, int ADigitos) {
  return vero::foundation::SecaoContada(APrefixo, int64_t(N), ADigitos);
}

// The last position a list numbered with ADigitos can hold: reading ends there.
size_t Ultima(int ADigitos) { return size_t(vero::foundation::MaiorContador(ADigitos)); }

// Writes one section per record, then erases the sections of that prefix
// left over from a longer list.
template <typename L, typename G>
void GravaLista(TCustomIniFile& Ini, const char* APrefixo, int ADigitos, const L& ALista, G AGrava) {
  if (!ALista.empty()) vero::foundation::ConferirContador(APrefixo, int64_t(ALista.size() - 1), ADigitos);
  for (size_t n = 0; n <= Ultima(ADigitos); ++n) {
    const std::string s = Secao(APrefixo, n, ADigitos);
    if (n < ALista.size()) {
      AGrava(s, ALista[n]);
    } else if (Ini.SectionExists(s)) {
      Ini.EraseSection(s);
    } else {
      break;
    }
  }
}

void GravaLinhas(TCustomIniFile& Ini, const char* ASecao, const std::vector<std::string>& ALinhas) {
  if (!ALinhas.empty())
    vero::foundation::ConferirContador(std::string(ASecao) + " LIN", int64_t(ALinhas.size() - 1), 3);
  Ini.EraseSection(ASecao);
  for (size_t i = 0; i < ALinhas.size(); ++i) Ini.WriteString(ASecao, "LIN" + IntToStrZero(int64_t(i), 3), ALinhas[i]);
}

std::vector<std::string> LeLinhas(const TCustomIniFile& Ini, const char* ASecao) {
  std::vector<std::string> r;
  for (size_t i = 0; i <= Ultima(3); ++i) {
    const std::string l = Ini.ReadString(ASecao, "LIN" + IntToStrZero(int64_t(i), 3), kFim);
    if (l == kFim) break;
    r.push_back(l);
  }
  return r;
}

using T = TVozuECFNaoFiscal;

// The keys of section Variaveis, in the order a new file receives them.
enum class TTipoChave { Estado, Aviso, NumECF, Texto, Inteiro, Valor, Valor2, Data, Booleano };
struct TChaveVariaveis {
  const char* Chave;
  TTipoChave Tipo;
  std::string T::*Texto = nullptr;
  int32_t T::*Inteiro = nullptr;
  double T::*Valor = nullptr;  // also the date
  bool T::*Booleano = nullptr;
};
constexpr TChaveVariaveis Txt(const char* c, std::string T::*m) { return {c, TTipoChave::Texto, m}; }
constexpr TChaveVariaveis Int(const char* c, int32_t T::*m) { return {c, TTipoChave::Inteiro, nullptr, m}; }
constexpr TChaveVariaveis Val(const char* c, double T::*m, TTipoChave t = TTipoChave::Valor) {
  return {c, t, nullptr, nullptr, m};
}

const TChaveVariaveis kVariaveisChaves[] = {
    {"Estado", TTipoChave::Estado},
    {"Aviso_Legal", TTipoChave::Aviso},
    {"NumECF", TTipoChave::NumECF, &T::NumECF},
    Txt("IE", &T::IE),
    Txt("CNPJ", &T::CNPJ),
    Txt("PAF", &T::PAF),
    Txt("IM", &T::IM),
    Txt("NumSerie", &T::NumSerie),
    Int("CRO", &T::CRO),
    Int("NumCupom", &T::NumCupom),
    Int("NumGNF", &T::NumGNF),
    Int("NumGRG", &T::NumGRG),
    Int("NumCDC", &T::NumCDC),
    Int("NumCER", &T::NumCER),
    Val("GrandeTotal", &T::GrandeTotal),
    Val("VendaBruta", &T::VendaBruta),
    Int("NumCCF", &T::NumCCF),
    Val("DiaMovimento", &T::DiaMovimento, TTipoChave::Data),
    {"HorarioVerao", TTipoChave::Booleano, nullptr, nullptr, nullptr, &T::HorarioVerao},
    Int("ReducoesZ", &T::ReducoesZ),
    Int("LeiturasX", &T::LeiturasX),
    Int("COOInicial", &T::COOInicial),
    Int("COOFinal", &T::COOFinal),
    // Written as the registers report them: to the cent.
    Val("SubTotal", &T::SubTotal, TTipoChave::Valor2),
    Val("TotalPago", &T::TotalPago, TTipoChave::Valor2),
    Int("CuponsCancelados", &T::CuponsCancelados),
    Val("CuponsCanceladosTotal", &T::CuponsCanceladosTotal),
    Txt("Operador", &TVozuECFClass::Operador),
};

}  // namespace

namespace naofiscal {

void GravaItem(TCustomIniFile& Ini, size_t N, const TVozuECFNaoFiscalItemCupom& I) {
  GravaItem(Ini, Secao("Item_Cupom", N, 3), I);
}

void GravaItem(TCustomIniFile& Ini, const std::string& s, const TVozuECFNaoFiscalItemCupom& I) {
  Ini.WriteString(s, "Descricao", I.Descricao);
  Ini.WriteString(s, "Codigo", I.Codigo);
  GravaValor(Ini, s, "Qtd", I.Qtd);
  GravaValor(Ini, s, "ValorUnit", I.ValorUnit);
  Ini.WriteInteger(s, "PosAliq", I.PosAliq);
  GravaValor(Ini, s, "BaseICMS", I.BaseICMS);
  GravaValor(Ini, s, "Desconto", I.Desconto);
}

void GravaChaveValor(TCustomIniFile& Ini, const std::string& ASecao, const std::string& AChave, double AValor) {
  GravaValor(Ini, ASecao, AChave, AValor);
}

std::string SecaoLista(const char* APrefixo, size_t N, int ADigitos) { return Secao(APrefixo, N, ADigitos); }

std::string LeComando(const TCustomIniFile& Ini, const char* AChave, const std::string& APadrao) {
  if (!Ini.ValueExists(kImpressora, AChave)) return APadrao;
  return AscToString(Ini.ReadString(kImpressora, AChave, ""));
}

}  // namespace naofiscal

// ---------------------------------------------------------------- creation

TVozuECFNaoFiscal::TVozuECFNaoFiscal(TComponent* AOwner) : TVozuECFClass(AOwner) {
  if (Device()) Device()->SetHandShake(vero::devices::TVozuHandShake::hsRTS_CTS);
  ModeloStr = "NaoFiscal";
  DiaMovimento = Now();
  Cabecalho = {"Nome da Empresa", "Nome da Rua , 1234  -  Bairro", "Cidade  -  UF  -  99999-999",
               "CNPJ: 01.234.567/0001-22    IE: 012.345.678.90"};
  Cabecalho_Item = {"ITEM   CODIGO             DESCRICAO", ".             QTDxUNITARIO   Aliq    VALOR (R$)",
                    std::string(size_t(std::max(Colunas, 0)), '-')};
  // Item totals to the nearest cent by the ABNT rule until the component
  // says otherwise.
  ArredondaItemMFD = true;
  GuardaEstado();
}

TVozuECFNaoFiscal::~TVozuECFNaoFiscal() {
  try {
    Desativar();
  } catch (...) {
  }
}

std::string TVozuECFNaoFiscal::GetNomeArqINI() const {
  if (!NomeArqINIConfigurado.empty()) return NomeArqINIConfigurado;
  if (!NomeArqINI.empty()) return NomeArqINI;
  return vero::foundation::ApplicationPath() + "VozuECF" + (NumECF.empty() ? std::string("001") : NumECF) + ".INI";
}

// ---------------------------------------------------------------- activation

void TVozuECFNaoFiscal::Ativar() {
  TVozuECFClass::Ativar();
  NumSerie.clear();
  NumECF.clear();
  CRO = 1;
  IdentificaConsumidorRodape = true;
  try {
    if (!NomeArqINIConfigurado.empty()) {
      NomeArqINI = NomeArqINIConfigurado;
    } else {
      const int64_t tag = Device() ? Device()->Tag : 0;
      NumECF = IntToStrZero(std::max<int64_t>(tag, 1), 3);
      NomeArqINI = vero::foundation::ApplicationPath() + "VozuECF" + NumECF + ".INI";
    }
    LeEstadoINI();
    if (Device() && Device()->EhPortaSerial()) Device()->Serial().Purge();
    if (!EmLinha(1)) throw EVozuECFErro("Impressora: " + ModeloStr + " não está pronta.");
    AbreArqBuf();
    EnviaTexto(Comando_Incializacao + Comando_Ativar_Condensado);
    // A document cut short before its lines were printed.
    if (!BufferLinhas.empty()) ImprimeBuffer();
  } catch (...) {
    try {
      Desativar();
    } catch (...) {
    }
    throw;
  }
}

void TVozuECFNaoFiscal::Desativar() {
  FechaArqBuf();
  TVozuECFClass::Desativar();
}

// ---------------------------------------------------------------- journal

void TVozuECFNaoFiscal::AbreArqBuf() {
  FechaArqBuf();
  const std::string nome = ChangeFileExt(NomeArqINI, ".BUF");
  BufferLinhas.clear();
  if (FileExists(nome)) {
    std::istringstream in(vero::rtl::LerArquivoComum(nome));
    std::string linha;
    while (std::getline(in, linha)) {
      if (!linha.empty() && linha.back() == '\r') linha.pop_back();
      BufferLinhas.push_back(linha);
    }
  }
  const int fd = ::open(nome.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) throw EVozuECFErro("Erro ao abrir o arquivo: " + nome + ": " + std::strerror(errno));
  struct stat st {};
  const off_t pos = ::lseek(fd, 0, SEEK_END);
  if (::fstat(fd, &st) != 0 || pos != st.st_size) {
    ::close(fd);
    throw EVozuECFErro("Erro ao posicionar em EOF no arquivo: " + nome);
  }
  ArqBuf = fd;
}

void TVozuECFNaoFiscal::FechaArqBuf() {
  if (ArqBuf >= 0) ::close(ArqBuf);
  ArqBuf = -1;
}

void TVozuECFNaoFiscal::ZeraBuffer() {
  if (ArqBuf >= 0 && ::ftruncate(ArqBuf, 0) != 0)
    throw EVozuECFErro("Erro ao esvaziar o arquivo: " + ChangeFileExt(NomeArqINI, ".BUF"));
  BufferLinhas.clear();
}

void TVozuECFNaoFiscal::GravaBuffer() {
  if (ArqBuf < 0) return;
  std::string texto;
  for (const auto& l : BufferLinhas) texto += l + "\n";
  size_t feito = 0;
  while (feito < texto.size()) {
    const ssize_t n = ::write(ArqBuf, texto.data() + feito, texto.size() - feito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throw EVozuECFErro("Erro ao gravar o arquivo: " + ChangeFileExt(NomeArqINI, ".BUF"));
    feito += size_t(n);
  }
  // The journal is only worth something once it is on the disk.
  ::fdatasync(ArqBuf);
}

// ---------------------------------------------------------------- state file

void TVozuECFNaoFiscal::ExibeAvisoLegal() {
  // Nobody to ask: the notice goes to the log and the driver goes on.
  if (!UiHost().TemJanela()) {
    GravaLog(kAvisoLegal);
    return;
  }
  if (!UiHost().Pergunta(kAvisoLegal)) throw EVozuECFErro("Uso indevido do emulador");
}

void TVozuECFNaoFiscal::LeEstadoINI() {
  const std::string nome = GetNomeArqINI();
  if (!FileExists(nome)) {
    ExibeAvisoLegal();
    NumSerie = "VOZU01NF" + FormatDateTime("ddmmyyhhnnss", Now()) + " ";
    ListaAliquotas.clear();
    for (const char* d : {"FF", "NN", "II"}) {
      TVozuECFNaoFiscalAliquota a;
      a.Descricao = d;
      ListaAliquotas.push_back(a);
    }
    ListaFormasPagamento.clear();
    ListaFormasPagamento.push_back({"DINHEIRO", 0, "01"});
    GravaEstadoINI();
    RecarregaTabelasBase();
    return;
  }

  TMemIniFile ini(nome);
  if (ini.ReadString(kVariaveis, "Aviso_Legal", "SIM") == "SIM") ExibeAvisoLegal();

  // Each key with the field's current value as its default.
  for (const TChaveVariaveis& k : kVariaveisChaves) {
    switch (k.Tipo) {
      case TTipoChave::Aviso: break;
      case TTipoChave::Estado: {
        const int estado = ini.ReadInteger(kVariaveis, k.Chave, int(Estado()));
        if (estado >= 0 && estado <= int(TVozuECFEstado::estNaoFiscal)) SetEstado(TVozuECFEstado(estado));
        break;
      }
      // The Tag names the printer unless the host named the file.
      case TTipoChave::NumECF:
        if ((this->*k.Texto).empty()) this->*k.Texto = ini.ReadString(kVariaveis, k.Chave, "");
        break;
      case TTipoChave::Texto: this->*k.Texto = ini.ReadString(kVariaveis, k.Chave, this->*k.Texto); break;
      case TTipoChave::Inteiro: this->*k.Inteiro = ini.ReadInteger(kVariaveis, k.Chave, this->*k.Inteiro); break;
      case TTipoChave::Valor:
      case TTipoChave::Valor2: this->*k.Valor = LeValor(ini, kVariaveis, k.Chave, this->*k.Valor); break;
      case TTipoChave::Data: this->*k.Valor = ini.ReadDate(kVariaveis, k.Chave, this->*k.Valor); break;
      case TTipoChave::Booleano: this->*k.Booleano = ini.ReadBool(kVariaveis, k.Chave, this->*k.Booleano); break;
    }
  }

  Cabecalho = LeLinhas(ini, "Cabecalho");
  Cabecalho_Item = LeLinhas(ini, "Cabecalho_Item");
  MascaraItem = ini.ReadString("Cabecalho_Item", "MascaraItem", MascaraItem);
  Colunas = ini.ReadInteger(kImpressora, "Colunas", Colunas);

  auto seVazio = [&](std::string& ACampo, const char* AChave, const char* APadrao) {
    if (ACampo.empty()) ACampo = LeComando(ini, AChave, APadrao);
  };
  seVazio(Comando_Abrir_Gaveta, "Comando_Abrir_Gaveta", kGavetaPadrao);
  seVazio(Comando_Corta_Papel_Completo, "Comando_Corta_Papel_Completo", kCorteCompletoPadrao);
  seVazio(Comando_Corta_Papel_Parcial, "Comando_Corta_Papel_Parcial", kCorteParcialPadrao);
  auto comando = [&](std::string& ACampo, const char* AChave) { ACampo = LeComando(ini, AChave, ACampo); };
  comando(Comando_Incializacao, "Comando_Incializacao");
  comando(Comando_Ativar_Condensado, "Comando_Ativar_Condensado");
  comando(Comando_Expandido_uma_Linha, "Comando_Expandido_uma_Linha");
  comando(Comando_Fim_Expandido, "Comando_Fim_Expandido");

  ListaItensCupom.clear();
  for (size_t n = 0; n <= Ultima(3); ++n) {
    const std::string s = SecaoLista("Item_Cupom", n, 3);
    TVozuECFNaoFiscalItemCupom i;
    i.Descricao = ini.ReadString(s, "Descricao", kFim);
    if (i.Descricao == kFim) break;
    i.Codigo = ini.ReadString(s, "Codigo", "");
    i.Qtd = LeValor(ini, s, "Qtd", 0);
    i.ValorUnit = LeValor(ini, s, "ValorUnit", 0);
    i.PosAliq = ini.ReadInteger(s, "PosAliq", 0);
    i.BaseICMS = LeValor(ini, s, "BaseICMS", 0);
    i.Desconto = LeValor(ini, s, "Desconto", 0);
    ListaItensCupom.push_back(i);
  }
  ItensGravadosINI = int32_t(ListaItensCupom.size());

  ListaPagamentosCupom.clear();
  for (size_t n = 0; n <= Ultima(2); ++n) {
    const std::string s = SecaoLista("Pagamento_Cupom", n, 2);
    const int pos = ini.ReadInteger(s, "PosFPG", -1);
    if (pos == -1) break;
    ListaPagamentosCupom.push_back({LeValor(ini, s, "ValorPago", 0), pos});
  }
  ListaCNFCupom.clear();
  for (size_t n = 0; n <= Ultima(2); ++n) {
    const std::string s = SecaoLista("CNF_Cupom", n, 2);
    const int pos = ini.ReadInteger(s, "PosCNF", -1);
    if (pos == -1) break;
    ListaCNFCupom.push_back({LeValor(ini, s, "Valor", 0), pos});
  }

  ListaAliquotas.clear();
  for (size_t n = 0; n <= Ultima(2); ++n) {
    const std::string s = SecaoLista("Aliquota", n, 2);
    TVozuECFNaoFiscalAliquota a;
    a.Descricao = ini.ReadString(s, "Descricao", kFim);
    if (a.Descricao == kFim) break;
    a.Aliquota = LeValor(ini, s, "Aliquota", 0);
    a.ISS = ini.ReadBool(s, "ISS", false);
    a.TotalDia = LeValor(ini, s, "TotalDia", 0);
    ListaAliquotas.push_back(a);
  }
  auto leTabela = [&](auto& ALista, const char* APrefixo) {
    ALista.clear();
    for (size_t n = 0; n <= Ultima(2); ++n) {
      const std::string s = SecaoLista(APrefixo, n, 2);
      typename std::decay_t<decltype(ALista)>::value_type r;
      r.Descricao = ini.ReadString(s, "Descricao", kFim);
      if (r.Descricao == kFim) break;
      r.Indice = ini.ReadString(s, "Indice", "");
      r.TotalDia = LeValor(ini, s, "TotalDia", 0);
      ALista.push_back(r);
    }
  };
  leTabela(ListaFormasPagamento, "Forma_Pagamento");
  leTabela(ListaComprovantesNaoFiscais, "Comprovante_nao_Fiscal");
  RecarregaTabelasBase();
}

void TVozuECFNaoFiscal::GravaEstadoINI() {
  const std::string nome = GetNomeArqINI();
  const bool existia = FileExists(nome);
  // One pass in memory, then one write through a temporary file renamed
  // over the old one: a failure never leaves half a state file.
  TMemIniFile ini(nome);

  const std::string aviso = ini.ReadString(kVariaveis, "Aviso_Legal", "SIM");
  for (const TChaveVariaveis& k : kVariaveisChaves) {
    switch (k.Tipo) {
      case TTipoChave::Estado: ini.WriteInteger(kVariaveis, k.Chave, int(Estado())); break;
      case TTipoChave::Aviso: ini.WriteString(kVariaveis, k.Chave, aviso); break;
      case TTipoChave::NumECF:
      case TTipoChave::Texto: ini.WriteString(kVariaveis, k.Chave, this->*k.Texto); break;
      case TTipoChave::Inteiro: ini.WriteInteger(kVariaveis, k.Chave, this->*k.Inteiro); break;
      case TTipoChave::Valor: GravaValor(ini, kVariaveis, k.Chave, this->*k.Valor); break;
      case TTipoChave::Valor2: GravaValor(ini, kVariaveis, k.Chave, Arred(this->*k.Valor)); break;
      case TTipoChave::Data: ini.WriteDate(kVariaveis, k.Chave, this->*k.Valor); break;
      case TTipoChave::Booleano: ini.WriteBool(kVariaveis, k.Chave, this->*k.Booleano); break;
    }
  }

  // The printer's layout is the user's to edit once the file exists.
  if (!existia) {
    GravaLinhas(ini, "Cabecalho", Cabecalho);
    GravaLinhas(ini, "Cabecalho_Item", Cabecalho_Item);
    ini.WriteString("Cabecalho_Item", "MascaraItem", MascaraItem);
    ini.WriteInteger(kImpressora, "Colunas", Colunas);
    ini.WriteString(kImpressora, "Comando_Abrir_Gaveta", StringToAsc(Comando_Abrir_Gaveta));
    ini.WriteString(kImpressora, "Comando_Corta_Papel_Completo", StringToAsc(Comando_Corta_Papel_Completo));
    ini.WriteString(kImpressora, "Comando_Corta_Papel_Parcial", StringToAsc(Comando_Corta_Papel_Parcial));
    ini.WriteString(kImpressora, "Comando_Incializacao", StringToAsc(Comando_Incializacao));
    ini.WriteString(kImpressora, "Comando_Ativar_Condensado", StringToAsc(Comando_Ativar_Condensado));
    ini.WriteString(kImpressora, "Comando_Expandido_uma_Linha", StringToAsc(Comando_Expandido_uma_Linha));
    ini.WriteString(kImpressora, "Comando_Fim_Expandido", StringToAsc(Comando_Fim_Expandido));
  }

  if (int32_t(ListaItensCupom.size()) != ItensGravadosINI) {
    GravaLista(ini, "Item_Cupom", 3, ListaItensCupom,
               [&](const std::string& s, const TVozuECFNaoFiscalItemCupom& i) { GravaItem(ini, s, i); });
  }
  GravaLista(ini, "Pagamento_Cupom", 2, ListaPagamentosCupom,
             [&](const std::string& s, const TVozuECFNaoFiscalPagamentoCupom& p) {
               ini.WriteInteger(s, "PosFPG", p.PosFPG);
               GravaValor(ini, s, "ValorPago", p.ValorPago);
             });
  GravaLista(ini, "CNF_Cupom", 2, ListaCNFCupom, [&](const std::string& s, const TVozuECFNaoFiscalCNFCupom& c) {
    ini.WriteInteger(s, "PosCNF", c.PosCNF);
    GravaValor(ini, s, "Valor", c.Valor);
  });
  auto tabela = [&](const std::string& s, const auto& r) {
    ini.WriteString(s, "Indice", r.Indice);
    ini.WriteString(s, "Descricao", r.Descricao);
    GravaValor(ini, s, "TotalDia", r.TotalDia);
  };
  GravaLista(ini, "Forma_Pagamento", 2, ListaFormasPagamento, tabela);
  GravaLista(ini, "Comprovante_nao_Fiscal", 2, ListaComprovantesNaoFiscais, tabela);
  GravaLista(ini, "Aliquota", 2, ListaAliquotas, [&](const std::string& s, const TVozuECFNaoFiscalAliquota& a) {
    ini.WriteString(s, "Descricao", a.Descricao);
    GravaValor(ini, s, "Aliquota", a.Aliquota);
    ini.WriteBool(s, "ISS", a.ISS);
    GravaValor(ini, s, "TotalDia", a.TotalDia);
  });
  ini.UpdateFile();
  ItensGravadosINI = int32_t(ListaItensCupom.size());
}

// ---------------------------------------------------------------- snapshot

void TVozuECFNaoFiscal::GuardaEstado() {
  TEstadoGuardado& g = EstadoGuardado;
  g.HorarioVerao = HorarioVerao;
  g.DiaMovimento = DiaMovimento;
  g.Estado = Estado();
  g.ReducoesZ = ReducoesZ;
  g.LeiturasX = LeiturasX;
  g.CuponsCancelados = CuponsCancelados;
  g.CuponsCanceladosTotal = CuponsCanceladosTotal;
  g.COOInicial = COOInicial;
  g.COOFinal = COOFinal;
  g.NumCupom = NumCupom;
  g.NumGNF = NumGNF;
  g.NumGRG = NumGRG;
  g.NumCDC = NumCDC;
  g.NumCER = NumCER;
  g.GrandeTotal = GrandeTotal;
  g.VendaBruta = VendaBruta;
  g.NumCCF = NumCCF;
  g.SubTotal = SubTotal;
  g.TotalPago = TotalPago;
  g.ListaAliquotas = ListaAliquotas;
  g.ListaFormasPagamento = ListaFormasPagamento;
  g.ListaComprovantesNaoFiscais = ListaComprovantesNaoFiscais;
  g.ListaItensCupom = ListaItensCupom;
  g.ListaPagamentosCupom = ListaPagamentosCupom;
  // Kept too: a failed entry of a non-fiscal receipt must not stay behind.
  g.ListaCNFCupom = ListaCNFCupom;
}

void TVozuECFNaoFiscal::RestauraEstado() {
  const TEstadoGuardado& g = EstadoGuardado;
  HorarioVerao = g.HorarioVerao;
  DiaMovimento = g.DiaMovimento;
  SetEstado(g.Estado);
  ReducoesZ = g.ReducoesZ;
  LeiturasX = g.LeiturasX;
  CuponsCancelados = g.CuponsCancelados;
  CuponsCanceladosTotal = g.CuponsCanceladosTotal;
  COOInicial = g.COOInicial;
  COOFinal = g.COOFinal;
  NumCupom = g.NumCupom;
  NumGNF = g.NumGNF;
  NumGRG = g.NumGRG;
  NumCDC = g.NumCDC;
  NumCER = g.NumCER;
  GrandeTotal = g.GrandeTotal;
  VendaBruta = g.VendaBruta;
  NumCCF = g.NumCCF;
  SubTotal = g.SubTotal;
  TotalPago = g.TotalPago;
  ListaAliquotas = g.ListaAliquotas;
  ListaFormasPagamento = g.ListaFormasPagamento;
  ListaComprovantesNaoFiscais = g.ListaComprovantesNaoFiscais;
  ListaItensCupom = g.ListaItensCupom;
  ListaPagamentosCupom = g.ListaPagamentosCupom;
  ListaCNFCupom = g.ListaCNFCupom;
  // The item sections on disk may no longer match the list.
  ItensGravadosINI = -1;
}

void TVozuECFNaoFiscal::LimpaListasCupom() {
  ListaItensCupom.clear();
  ListaPagamentosCupom.clear();
  ListaCNFCupom.clear();
}

// ---------------------------------------------------------------- state machine

TVozuECFEstado TVozuECFNaoFiscal::GetEstado() {
  const TVozuECFEstado antes = Estado();
  TVozuECFEstado e = antes;
  if (e != TVozuECFEstado::estNaoInicializada && e != TVozuECFEstado::estDesconhecido) {
    const bool diaNovo = Date() > DateOf(DiaMovimento);
    if (diaNovo && e != TVozuECFEstado::estBloqueada && e != TVozuECFEstado::estRequerX)
      e = TVozuECFEstado::estRequerZ;
    if (e == TVozuECFEstado::estBloqueada && diaNovo) e = TVozuECFEstado::estRequerX;
  }
  if (e == TVozuECFEstado::estNaoInicializada || e == TVozuECFEstado::estDesconhecido) e = TVozuECFEstado::estLivre;
  if (e != antes) {
    SetEstado(e);
    GravaEstadoINI();
  }
  return e;
}

void TVozuECFNaoFiscal::MudaHorarioVerao() {
  HorarioVerao = !HorarioVerao;
  try {
    GravaEstadoINI();
  } catch (...) {
    HorarioVerao = !HorarioVerao;
    throw;
  }
}

void TVozuECFNaoFiscal::MudaHorarioVerao(bool EHorarioVerao) {
  if (GetHorarioVerao() != EHorarioVerao) MudaHorarioVerao();
}

// ---------------------------------------------------------------- registers

std::string TVozuECFNaoFiscal::GetNumCupom() { return IntToStrZero(NumCupom, 6); }
std::string TVozuECFNaoFiscal::GetNumCCF() { return IntToStrZero(NumCCF, 6); }
std::string TVozuECFNaoFiscal::GetNumGNF() { return IntToStrZero(NumGNF, 6); }
std::string TVozuECFNaoFiscal::GetNumGRG() { return IntToStrZero(NumGRG, 6); }
std::string TVozuECFNaoFiscal::GetNumCDC() { return IntToStrZero(NumCDC, 6); }
std::string TVozuECFNaoFiscal::GetNumCRO() { return IntToStrZero(CRO, 3); }
std::string TVozuECFNaoFiscal::GetNumECF() { return NumECF; }
std::string TVozuECFNaoFiscal::GetNumSerie() { return NumSerie; }
std::string TVozuECFNaoFiscal::GetCNPJ() { return CNPJ; }
std::string TVozuECFNaoFiscal::GetIE() { return IE; }
std::string TVozuECFNaoFiscal::GetIM() { return IM; }
std::string TVozuECFNaoFiscal::GetPAF() { return PAF; }
std::string TVozuECFNaoFiscal::GetNumVersao() { return kVersao; }
std::string TVozuECFNaoFiscal::GetSubModeloECF() { return "BETA"; }
std::string TVozuECFNaoFiscal::GetUsuarioAtual() { return "0001"; }
TDateTime TVozuECFNaoFiscal::GetDataHoraSB() { return EncodeDateTime(2004, 7, 19, 8, 7, 0, 0); }

std::string TVozuECFNaoFiscal::GetCliche() {
  std::string r;
  for (const auto& l : Cabecalho) r += PadCenter(l, Colunas) + "\r\n";
  return r;
}

double TVozuECFNaoFiscal::GetSubTotal() { return Arred(SubTotal); }
double TVozuECFNaoFiscal::GetTotalPago() { return Arred(TotalPago); }
double TVozuECFNaoFiscal::GetGrandeTotal() { return Arred(GrandeTotal); }
double TVozuECFNaoFiscal::GetVendaBruta() { return Arred(VendaBruta); }

double TVozuECFNaoFiscal::GetTotalSubstituicaoTributaria() {
  return ListaAliquotas.size() > 0 ? Arred(ListaAliquotas[0].TotalDia) : 0;
}
double TVozuECFNaoFiscal::GetTotalNaoTributado() {
  return ListaAliquotas.size() > 1 ? Arred(ListaAliquotas[1].TotalDia) : 0;
}
double TVozuECFNaoFiscal::GetTotalIsencao() {
  return ListaAliquotas.size() > 2 ? Arred(ListaAliquotas[2].TotalDia) : 0;
}

int32_t TVozuECFNaoFiscal::GetNumUltimoItem() { return int32_t(ListaItensCupom.size()); }
TDateTime TVozuECFNaoFiscal::GetDataMovimento() { return DiaMovimento; }
bool TVozuECFNaoFiscal::GetHorarioVerao() { return HorarioVerao; }
bool TVozuECFNaoFiscal::GetArredonda() { return ArredondaItemMFD; }

std::unique_ptr<TVozuECFClass> CriarECFNaoFiscal(vero::rtl::TComponent* AOwner) {
  return std::make_unique<TVozuECFNaoFiscal>(AOwner);
}

}  // namespace vero::fiscal_printer
