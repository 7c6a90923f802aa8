// The readable texts of the enumeration names the pages' lists hold: a row
// per name whose words alone do not read well, and for the others the name's
// words without its prefix, with the accents and small words of Portuguese.

#include <array>
#include <cctype>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "monitor/app/TabelaControles.h"

namespace vero::monitor {

namespace {

constexpr std::pair<std::string_view, std::string_view> kTextos[] = {
    // The drawer's answer to an opening asked for too soon that fails the
    // command.
    {"Exception", "Recusar com erro"},
    // POS printer models.
    {"ppTexto", "Texto puro (sem comandos)"},
    {"ppEscPosEpson", "ESC/POS Epson"},
    {"ppEscBematech", "ESC/POS Bematech"},
    {"ppEscDaruma", "ESC/POS Daruma"},
    {"ppEscVox", "ESC/POS Vox"},
    {"ppEscDiebold", "ESC/POS Diebold"},
    {"ppEscEpsonP2", "ESC/POS Epson P2"},
    {"ppCustomPos", "Custom POS"},
    {"ppEscPosStar", "ESC/POS Star"},
    {"ppEscZJiang", "ESC/POS ZJiang"},
    {"ppEscGPrinter", "ESC/POS GPrinter"},
    {"ppEscDatecs", "ESC/POS Datecs"},
    {"ppEscSunmi", "ESC/POS Sunmi"},
    {"ppExterno", "Externo"},
    // Printer code pages.
    {"pcNone", "Nenhuma"},
    {"pc437", "437 (EUA)"},
    {"pc850", "850 (Europa Ocidental)"},
    {"pc852", "852 (Europa Central)"},
    {"pc860", "860 (Português)"},
    {"pcUTF8", "UTF-8"},
    {"pc1252", "1252 (Windows Latin 1)"},
    // Certificate and signing libraries.
    {"libNone", "Nenhuma"},
    {"libOpenSSL", "OpenSSL"},
    {"libCapicom", "Capicom"},
    {"libCapicomSoap", "Capicom SOAP"},
    {"libWinCrypt", "WinCrypt"},
    {"libCustom", "Personalizada"},
    {"cryNone", "Nenhuma"},
    {"cryOpenSSL", "OpenSSL"},
    {"cryCapicom", "Capicom"},
    {"cryWinCrypt", "WinCrypt"},
    {"cryCNGCrypt", "CNG"},
    {"httpNone", "Nenhuma"},
    {"httpWinINet", "WinINet"},
    {"httpWinHttp", "WinHTTP"},
    {"httpOpenSSL", "OpenSSL"},
    {"httpIndy", "Indy"},
    {"xsNone", "Nenhuma"},
    {"xsXmlSec", "XMLSec"},
    {"xsMsXml", "MSXML"},
    {"xsMsXmlCapicom", "MSXML com Capicom"},
    {"xsLibXml2", "LibXml2"},
    {"LT_all", "Automático (o melhor disponível)"},
    {"LT_SSLv2", "SSL 2"},
    {"LT_SSLv3", "SSL 3"},
    {"LT_TLSv1", "TLS 1.0"},
    {"LT_TLSv1_1", "TLS 1.1"},
    {"LT_TLSv1_2", "TLS 1.2"},
    {"LT_TLSv1_3", "TLS 1.3"},
    {"LT_SSHv2", "SSH 2"},
    // Document web services.
    {"teNormal", "Normal"},
    {"teContingencia", "Contingência"},
    {"teSCAN", "SCAN"},
    {"teDPEC", "DPEC"},
    {"teFSDA", "FS-DA"},
    {"teSVCAN", "SVC-AN"},
    {"teSVCRS", "SVC-RS"},
    {"teSVCSP", "SVC-SP"},
    {"teOffLine", "Off-line (NFC-e)"},
    {"teEPEC", "EPEC"},
    {"taProducao", "Produção"},
    {"taHomologacao", "Homologação"},
    // The answer format.
    {"resINI", "INI"},
    {"resXML", "XML"},
    {"resJSON", "JSON"},
    // Who prints the boleto, label origin and back feed.
    {"tbCliEmite", "Cliente emite"},
    {"tbBancoEmite", "Banco emite"},
    {"tbBancoReemite", "Banco reemite"},
    {"tbBancoNaoReemite", "Banco não reemite"},
    {"tbBancoPreEmite", "Banco pré-emite"},
    {"ogNone", "Padrão da impressora"},
    {"ogTop", "Topo"},
    {"ogBottom", "Base"},
    {"bfNone", "Padrão da impressora"},
    {"bfOn", "Ligado"},
    {"bfOff", "Desligado"},
    // NFS-e layouts and the SAT library's calling convention.
    {"lnfsProvedor", "Layout do provedor"},
    {"lnfsPadraoNacionalv1", "Padrão Nacional 1.0"},
    {"lnfsPadraoNacionalv101", "Padrão Nacional 1.01"},
    {"satNenhum", "Nenhum"},
    {"satDinamico_cdecl", "Biblioteca dinâmica (cdecl)"},
    {"satDinamico_stdcall", "Biblioteca dinâmica (stdcall)"},
    // Time zone, boleto operations, label units and formats.
    {"tzSistema", "Do sistema"},
    {"tzVKN", "Pela UF do emitente"},
    {"tzManual", "Manual"},
    {"tpInclui", "Incluir"},
    {"tpAltera", "Alterar"},
    {"tpBaixa", "Baixar"},
    {"tpConsulta", "Consultar"},
    {"tpConsultaDetalhe", "Consultar detalhes"},
    {"tpCancelar", "Cancelar"},
    {"tpTicket", "Ticket"},
    {"tpPIXCriar", "PIX: criar"},
    {"tpPIXCancelar", "PIX: cancelar"},
    {"tpPIXConsultar", "PIX: consultar"},
    {"etqDecimoDeMilimetros", "Décimos de milímetro"},
    {"etqDots", "Pontos"},
    {"tchEmail", "E-mail"},
    {"tchAleatoria", "Chave aleatória"},
    {"fiNenhum", "Nenhum"},
};

// Words as code writes them and as a person reads them.
constexpr std::pair<std::string_view, std::string_view> kPalavras[] = {
    {"Fisica", "Física"},         {"Juridica", "Jurídica"},     {"Publico", "Público"},
    {"Orgao", "Órgão"},           {"Uniao", "União"},           {"Dinamico", "Dinâmico"},
    {"Homologacao", "Homologação"}, {"Producao", "Produção"},   {"Economica", "Econômica"},
    {"Aleatoria", "Aleatória"},   {"Padrao", "Padrão"},         {"Termica", "Térmica"},
    {"Judiciario", "Judiciário"}, {"Autonomo", "Autônomo"},     {"Milimetros", "Milímetros"},
    {"Impressao", "Impressão"},   {"Servicos", "Serviços"},     {"Nao", "Não"},
    {"Amazonia", "Amazônia"},     {"Comum", "comum"},           {"Carne", "Carnê"},
    {"Balanca", "Balança"},       {"Generica", "Genérica"},     {"Credito", "Crédito"},
    {"Republica", "República"},   {"Celular", "Celular"},       {"Paranoico", "Paranoico"},
};

// Small words that stay lower case inside a text.
constexpr std::string_view kMinusculas[] = {"Do", "Da", "De", "Dos", "Das", "E"};

std::string Palavra(const std::string& w, bool primeira) {
  for (const auto& [codigo, texto] : kPalavras) {
    if (w == codigo) return std::string(texto);
  }
  if (!primeira) {
    for (std::string_view m : kMinusculas) {
      if (w == m) {
        std::string s(w);
        s[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(s[0])));
        return s;
      }
    }
  }
  return w;
}

bool Minuscula(char c) { return c >= 'a' && c <= 'z'; }
bool Maiuscula(char c) { return c >= 'A' && c <= 'Z'; }
bool Digito(char c) { return c >= '0' && c <= '9'; }

// "balToledo2090N" reads "Toledo 2090N", "cobBancoDoBrasil" "Banco do
// Brasil", "UTF_16LE" "UTF-16LE"; anything else is no enumeration name.
std::string PelasPalavras(std::string_view item) {
  // Character sets: their names with hyphens.
  for (std::string_view conjunto : {"ISO_", "UTF_", "UCS_", "EUC_", "JIS_"}) {
    if (item.substr(0, conjunto.size()) == conjunto) {
      std::string s(item);
      for (char& c : s) {
        if (c == '_') c = '-';
      }
      return s;
    }
  }
  size_t i = 0;
  while (i < item.size() && Minuscula(item[i])) ++i;
  if (i == 0 || i > 4 || i >= item.size() || !Maiuscula(item[i])) return std::string(item);
  std::vector<std::string> palavras;
  std::string atual;
  auto fechar = [&] {
    if (!atual.empty()) palavras.push_back(atual);
    atual.clear();
  };
  for (size_t k = i; k < item.size(); ++k) {
    const char c = item[k];
    if (c == '_') {
      fechar();
      continue;
    }
    if (!(Minuscula(c) || Maiuscula(c) || Digito(c))) return std::string(item);
    if (!atual.empty()) {
      const char antes = atual.back();
      const bool seguinteMinuscula = k + 1 < item.size() && Minuscula(item[k + 1]);
      // A capital opens a word after a small letter, and ends a run of
      // capitals when a small letter follows it (ECFVirtual: ECF Virtual);
      // a digit opens one after a letter.
      if ((Maiuscula(c) && Minuscula(antes)) || (Maiuscula(c) && Maiuscula(antes) && seguinteMinuscula) ||
          (Digito(c) && !Digito(antes)) || (Maiuscula(c) && Digito(antes) && seguinteMinuscula))
        fechar();
    }
    atual += c;
  }
  fechar();
  std::string texto;
  for (size_t k = 0; k < palavras.size(); ++k) {
    if (k) texto += ' ';
    texto += Palavra(palavras[k], k == 0);
  }
  return texto;
}

}  // namespace

std::string TextoDoItem(std::string_view item) {
  for (const auto& [nome, texto] : kTextos) {
    if (nome == item) return std::string(texto);
  }
  return PelasPalavras(item);
}

}  // namespace vero::monitor
