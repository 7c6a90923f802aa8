#include "monitor/app/MonitorLog.h"

#include <vector>

#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/command/VozuCmd.h"

namespace vero::monitor {

namespace {

// Found by the parsed object and method, so blanks around the point, the
// letter case or a name inside another command's text change nothing. An
// empty object stands for every family: the generic certificate command is
// reached through VOZU and the document families alike.
constexpr TComandoMascarado kMascarados[] = {
    {"CNPJ", "SETPROVEDOR", "CNPJ.SetProvedor(", "pmm"},
    {"BOLETO", "GERARPDFCOMSENHA", "BOLETO.GerarPDFComSenha(", "mp"},
    {"BOLETO", "GERARPDFBOLETOCOMSENHA", "BOLETO.GerarPDFBoletoComSenha(", "pm"},
    {"NFE", "SETCERTIFICADO", "NFe.SetCertificado(", "pm"},
    {"CTE", "SETCERTIFICADO", "CTe.SetCertificado(", "pm"},
    {"NFSE", "SETCERTIFICADO", "NFSe.SetCertificado(", "pm"},
    {"MDFE", "SETCERTIFICADO", "MDFE.SetCertificado(", "pm"},
    {"", "SETCERTIFICADO", ".SetCertificado(", "pm"},
    {"NFSE", "SETAUTENTICACAONFSE", "NFSE.SETAUTENTICACAONFSE(", "pmmmm"},
    {"BOLETO", "ENVIAREMAILBOLETO", "BOLETO.EnviarEmailBoleto(", "ppppm"},
    // The NFC-e security code, its identifier and the technical-responsible
    // code are credentials.
    {"NFE", "SETTOKEN", "NFe.SetToken(", "mm"},
    {"NFE", "SETCSC", "NFe.SetCSC(", "mm"},
    {"NFE", "SETIDTOKEN", "NFe.SetIdToken(", "mm"},
    {"NFE", "SETIDCSC", "NFe.SetIdCSC(", "mm"},
    {"NFE", "SETRESPTECNICO", "NFe.SetRespTecnico(", "mm"},
    {"BOLETO", "INFORMARTOKEN", "BOLETO.InformarToken(", "mp"},
    {"SAT", "TROCARCODIGOATIVACAO", "SAT.TrocarCodigoAtivacao(", "mpm"},
    {"SAT", "ASSOCIARASSINATURA", "SAT.AssociarAssinatura(", "pm"},
};

// The secret is neither written nor enciphered: a cipher under a key kept
// beside the log could be reversed by whoever reads both.
constexpr std::string_view kMascara = "********";

// An INI key whose value is a secret, by its name: passwords, client
// secrets, tokens, security codes, activation codes and signatures.
bool ChaveSecreta(std::string chave) {
  chave = vero::rtl::LowerCase(vero::rtl::Trim(chave));
  for (std::string_view parte : {"senha", "secret", "token", "password"})
    if (chave.find(parte) != std::string::npos) return true;
  if (chave.ends_with("pass")) return true;
  for (std::string_view nome : {"csc", "idcsc", "csrt", "idcsrt", "keyuser", "assinatura", "codigoativacao",
                                "codigodeativacao", "chaveprivada"})
    if (chave == nome) return true;
  return false;
}

// A parameter that is INI text (a line break, written or as a hex escape)
// with the values of its secret keys masked; any other parameter as it is.
std::string MascararIni(const std::string& valor) {
  const std::string texto = ConverteEscapesHex(valor);
  if (texto.find_first_of("\r\n") == std::string::npos) return valor;
  std::string r;
  bool mascarou = false;
  size_t inicio = 0;
  while (inicio <= texto.size()) {
    size_t fim = texto.find_first_of("\r\n", inicio);
    if (fim == std::string::npos) fim = texto.size();
    std::string linha = texto.substr(inicio, fim - inicio);
    const size_t igual = linha.find('=');
    if (igual != std::string::npos && ChaveSecreta(linha.substr(0, igual))) {
      linha = linha.substr(0, igual + 1) + MascararSenha(vero::rtl::Trim(linha.substr(igual + 1)));
      mascarou = true;
    }
    r += linha;
    if (fim == texto.size()) break;
    r += texto[fim];
    inicio = fim + 1;
  }
  return mascarou ? r : valor;
}

// Line breaks written as \r and \n, so no text of a client starts a log
// line of its own.
std::string SemQuebras(const std::string& texto) {
  std::string r;
  r.reserve(texto.size());
  for (char c : texto) {
    if (c == '\r') {
      r += "\\r";
    } else if (c == '\n') {
      r += "\\n";
    } else {
      r += c;
    }
  }
  return r;
}

std::string TextoMascarado(const std::string& comando, const TVozuCmd& cmd) {
  const std::string objeto = vero::rtl::UpperCase(cmd.Objeto());
  const std::string metodo = vero::rtl::UpperCase(cmd.Metodo());
  const TComandoMascarado* achado = nullptr;
  for (const TComandoMascarado& m : kMascarados) {
    if (metodo == m.Metodo && (m.Objeto.empty() || objeto == m.Objeto)) {
      achado = &m;
      break;
    }
  }
  if (achado != nullptr) {
    std::string texto = achado->Objeto.empty() ? objeto + std::string(achado->Exibido) : std::string(achado->Exibido);
    for (size_t i = 0; i < achado->Parametros.size(); ++i) {
      std::string valor = cmd.Params(static_cast<int>(i));
      valor = achado->Parametros[i] == 'm' ? MascararSenha(valor) : MascararIni(valor);
      if (i > 0) texto += ", ";
      texto += valor;
    }
    return texto + ")";
  }

  // Any other command is logged as it stands, unless a parameter is INI
  // text with a secret key: then it is rebuilt from its parameters.
  std::vector<std::string> params;
  bool mascarou = false;
  for (int i = 0; i < cmd.Params().Count(); ++i) {
    params.push_back(MascararIni(cmd.Params(i)));
    mascarou = mascarou || params.back() != cmd.Params(i);
  }
  if (!mascarou) return comando;
  std::string texto = vero::rtl::TrimRight(comando.substr(0, comando.find('('))) + "(";
  for (size_t i = 0; i < params.size(); ++i) {
    if (i > 0) texto += ", ";
    texto += params[i];
  }
  return texto + ")";
}

}  // namespace

std::span<const TComandoMascarado> ComandosMascarados() { return kMascarados; }

std::string MascararSenha(std::string_view valor) { return valor.empty() ? std::string() : std::string(kMascara); }

std::string TextoComandoLog(const std::string& comando, const TVozuCmd& cmd) {
  // Masked before it is cut: a secret never shows, not even its beginning.
  return SemQuebras(vero::rtl::TrechoEntrada(TextoMascarado(comando, cmd)));
}

namespace {

// The value after each key, up to its end mark, becomes the mask.
std::string MascararValores(std::string texto, std::string_view inicio, std::string_view fim) {
  size_t pos = 0;
  while ((pos = texto.find(inicio, pos)) != std::string::npos) {
    const size_t valor = pos + inicio.size();
    size_t final = texto.find_first_of(fim, valor);
    if (final == std::string::npos) final = texto.size();
    texto.replace(valor, final - valor, MascararSenha(std::string_view(texto).substr(valor, final - valor)));
    pos = valor;
  }
  return texto;
}

}  // namespace

std::string TextoRespostaLog(const std::string& resposta, const TVozuCmd* cmd) {
  if (cmd == nullptr) return resposta;
  const std::string objeto = vero::rtl::UpperCase(cmd->Objeto());
  const std::string metodo = vero::rtl::UpperCase(cmd->Metodo());
  // The bank's token and the NFS-e provider's one.
  if (!(objeto == "BOLETO" && metodo == "GERARTOKEN") && !(objeto == "NFSE" && metodo == "GERARTOKENNFSE"))
    return resposta;
  std::string texto = MascararValores(resposta, "\nToken=", "\r\n");
  texto = MascararValores(texto, "<Token>", "<");
  // The service's own answer, when the record carries it.
  texto = MascararValores(texto, "\"access_token\":\"", "\"");
  return MascararValores(texto, "\"Token\":\"", "\"");
}

std::string LinhaComData(std::string_view texto, vero::rtl::TDateTime quando) {
  return vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", quando) + " - " + std::string(texto);
}

}  // namespace vero::monitor
