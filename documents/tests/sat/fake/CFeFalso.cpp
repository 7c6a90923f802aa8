#include "CFeFalso.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace satfalso {

namespace {

const char* cDSig = "http://www.w3.org/2000/09/xmldsig#";

std::string Base64(const unsigned char* p, size_t n) {
  std::string out(4 * ((n + 2) / 3) + 1, '\0');
  const int k = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), p, static_cast<int>(n));
  out.resize(static_cast<size_t>(k));
  return out;
}

// The key and certificate of the test certificate, opened once.
struct TChave {
  EVP_PKEY* chave = nullptr;
  std::string certificado;
  TChave(const TChave&) = delete;
  TChave& operator=(const TChave&) = delete;
  ~TChave() { EVP_PKEY_free(chave); }
  TChave() {
    FILE* f = std::fopen(SATFALSO_PFX, "rb");
    if (!f) return;
    PKCS12* p12 = d2i_PKCS12_fp(f, nullptr);
    std::fclose(f);
    if (!p12) return;
    X509* cert = nullptr;
    PKCS12_parse(p12, SATFALSO_PFX_SENHA, &chave, &cert, nullptr);
    PKCS12_free(p12);
    if (!cert) return;
    unsigned char* der = nullptr;
    const int n = i2d_X509(cert, &der);
    if (n > 0) certificado = Base64(der, static_cast<size_t>(n));
    OPENSSL_free(der);
    X509_free(cert);
  }
};

TChave& Chave() {
  static TChave chave;
  return chave;
}

std::string Sha256(const std::string& s) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(s.data(), s.size(), md, &n, EVP_sha256(), nullptr);
  return Base64(md, n);
}

std::string AssinarRSA(const std::string& s) {
  EVP_PKEY* k = Chave().chave;
  if (!k) return "";
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  size_t n = 0;
  std::vector<unsigned char> sig;
  if (EVP_DigestSignInit(ctx, nullptr, EVP_sha256(), nullptr, k) == 1 &&
      EVP_DigestSign(ctx, nullptr, &n, reinterpret_cast<const unsigned char*>(s.data()), s.size()) == 1) {
    sig.resize(n);
    EVP_DigestSign(ctx, sig.data(), &n, reinterpret_cast<const unsigned char*>(s.data()), s.size());
    sig.resize(n);
  }
  EVP_MD_CTX_free(ctx);
  return Base64(sig.data(), sig.size());
}

// ---- a small tree API over libxml2 ----

using Doc = std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)>;

const char* U(const xmlChar* p) { return reinterpret_cast<const char*>(p); }
const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

xmlNodePtr Filho(xmlNodePtr pai, const char* nome) {
  if (!pai) return nullptr;
  for (xmlNodePtr n = pai->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE && std::string(U(n->name)) == nome) return n;
  return nullptr;
}

std::vector<xmlNodePtr> Filhos(xmlNodePtr pai, const char* nome) {
  std::vector<xmlNodePtr> r;
  if (!pai) return r;
  for (xmlNodePtr n = pai->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE && std::string(U(n->name)) == nome) r.push_back(n);
  return r;
}

std::string Atributo(xmlNodePtr n, const char* nome) {
  xmlChar* c = xmlGetProp(n, X(nome));
  std::string r = c ? U(c) : "";
  xmlFree(c);
  return r;
}

std::string Texto(xmlNodePtr n) {
  if (!n) return "";
  xmlChar* c = xmlNodeGetContent(n);
  std::string r = c ? U(c) : "";
  xmlFree(c);
  return r;
}

double Numero(xmlNodePtr pai, const char* nome) {
  const std::string t = Texto(Filho(pai, nome));
  return t.empty() ? 0 : std::strtod(t.c_str(), nullptr);
}

xmlNodePtr Novo(const char* nome, const std::string& texto) {
  xmlNodePtr n = xmlNewNode(nullptr, X(nome));
  xmlNodeAddContent(n, X(texto));
  return n;
}

// Inserts before the first child named in the list, else at the end.
void InserirAntes(xmlNodePtr pai, xmlNodePtr novo, std::initializer_list<const char*> antesDe) {
  for (const char* nome : antesDe)
    if (xmlNodePtr ref = Filho(pai, nome)) {
      xmlAddPrevSibling(ref, novo);
      return;
    }
  xmlAddChild(pai, novo);
}

// Inserts after the last child named in the list, else first.
void InserirDepois(xmlNodePtr pai, xmlNodePtr novo, std::initializer_list<const char*> depoisDe) {
  xmlNodePtr ultimo = nullptr;
  for (xmlNodePtr n = pai->children; n; n = n->next)
    if (n->type == XML_ELEMENT_NODE)
      for (const char* nome : depoisDe)
        if (std::string(U(n->name)) == nome) ultimo = n;
  if (ultimo)
    xmlAddNextSibling(ultimo, novo);
  else if (pai->children)
    xmlAddPrevSibling(pai->children, novo);
  else
    xmlAddChild(pai, novo);
}

std::string Dec(double v, int casas) {
  char b[64];
  std::snprintf(b, sizeof b, "%.*f", casas, v);
  return b;
}

std::string Zeros(long long v, int largura) {
  char b[64];
  std::snprintf(b, sizeof b, "%0*lld", largura, v);
  return b;
}

// Modulus-11 check digit of the access key, weights 2 to 9 from the right.
int Digito(const std::string& chave) {
  int soma = 0, peso = 2;
  for (auto it = chave.rbegin(); it != chave.rend(); ++it) {
    soma += (*it - '0') * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return resto < 2 ? 0 : 11 - resto;
}

std::string Canonico(xmlNodePtr no) {
  Doc copia(xmlNewDoc(X("1.0")), xmlFreeDoc);
  xmlDocSetRootElement(copia.get(), xmlDocCopyNode(no, copia.get(), 1));
  xmlChar* out = nullptr;
  const int n = xmlC14NDocDumpMemory(copia.get(), nullptr, XML_C14N_1_0, nullptr, 0, &out);
  std::string r = n > 0 ? std::string(U(out), static_cast<size_t>(n)) : "";
  xmlFree(out);
  return r;
}

// The document with its signed group canonical and the enveloped signature
// over it.
std::string Assinar(const char* raiz, xmlNodePtr infCFe, const std::string& id) {
  const std::string grupo = Canonico(infCFe);
  const std::string corpo =
      "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"></CanonicalizationMethod>"
      "<SignatureMethod Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"></SignatureMethod>"
      "<Reference URI=\"#" +
      id +
      "\"><Transforms>"
      "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"></Transform>"
      "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"></Transform></Transforms>"
      "<DigestMethod Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"></DigestMethod>"
      "<DigestValue>" +
      Sha256(grupo) + "</DigestValue></Reference>";
  // SignedInfo as canonicalised inside Signature: the namespace is inherited.
  const std::string assinado = std::string("<SignedInfo xmlns=\"") + cDSig + "\">" + corpo + "</SignedInfo>";
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + raiz + ">" + grupo + "<Signature xmlns=\"" +
         cDSig + "\"><SignedInfo>" + corpo + "</SignedInfo><SignatureValue>" + AssinarRSA(assinado) +
         "</SignatureValue><KeyInfo><X509Data><X509Certificate>" + Chave().certificado +
         "</X509Certificate></X509Data></KeyInfo></Signature></" + raiz + ">";
}

void Emissao(std::string& dEmi, std::string& hEmi) {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  char d[16], h[16];
  std::strftime(d, sizeof d, "%Y%m%d", &tm);
  std::strftime(h, sizeof h, "%H%M%S", &tm);
  dEmi = d;
  hEmi = h;
}

Doc Ler(const std::string& dados) {
  return Doc(xmlReadMemory(dados.data(), static_cast<int>(dados.size()), "dados.xml", "UTF-8",
                           XML_PARSE_NOBLANKS | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
             xmlFreeDoc);
}

const char* cSerie = "900004019";
const char* cUF = "35";

// The identification a device adds before and after the point of sale's.
void CompletarIde(xmlNodePtr ide, int nCFe, const std::string& cNF, const std::string& dEmi, const std::string& hEmi,
                  int cDV, const std::string& qrcode, bool comAmbiente) {
  InserirAntes(ide, Novo("cUF", cUF), {"CNPJ"});
  InserirAntes(ide, Novo("cNF", cNF), {"CNPJ"});
  InserirAntes(ide, Novo("mod", "59"), {"CNPJ"});
  InserirAntes(ide, Novo("nserieSAT", cSerie), {"CNPJ"});
  InserirAntes(ide, Novo("nCFe", Zeros(nCFe, 6)), {"CNPJ"});
  InserirAntes(ide, Novo("dEmi", dEmi), {"CNPJ"});
  InserirAntes(ide, Novo("hEmi", hEmi), {"CNPJ"});
  InserirAntes(ide, Novo("cDV", std::to_string(cDV)), {"CNPJ"});
  if (comAmbiente) InserirAntes(ide, Novo("tpAmb", "2"), {"CNPJ"});
  InserirAntes(ide, Novo("assinaturaQRCODE", qrcode), {"numeroCaixa"});
}

xmlNodePtr Endereco() {
  xmlNodePtr end = xmlNewNode(nullptr, X("enderEmit"));
  xmlAddChild(end, Novo("xLgr", "RUA DO TESTE"));
  xmlAddChild(end, Novo("nro", "100"));
  xmlAddChild(end, Novo("xBairro", "CENTRO"));
  xmlAddChild(end, Novo("xMun", "SAO PAULO"));
  xmlAddChild(end, Novo("CEP", "01001000"));
  return end;
}

std::string Chave44(const std::string& cnpj, int nCFe, const std::string& cNF, const std::string& dEmi, int& cDV) {
  std::string cnpj14 = cnpj;
  if (cnpj14.size() < 14) cnpj14.insert(0, 14 - cnpj14.size(), '0');
  const std::string sem =
      std::string(cUF) + dEmi.substr(2, 4) + cnpj14.substr(0, 14) + "59" + cSerie + Zeros(nCFe, 6) + cNF;
  cDV = Digito(sem);
  return sem + std::to_string(cDV);
}

// A tax group's value: its base times its rate, or its quantity times its
// value per unit.
double CompletarContribuicao(xmlNodePtr grupo, const char* aliquota, const char* valor, double vItem) {
  double soma = 0;
  if (!grupo) return soma;
  for (xmlNodePtr v = grupo->children; v; v = v->next) {
    if (v->type != XML_ELEMENT_NODE) continue;
    double total = 0;
    if (Filho(v, aliquota))
      total = (Filho(v, "vBC") ? Numero(v, "vBC") : vItem) * Numero(v, aliquota);
    else if (Filho(v, "qBCProd"))
      total = Numero(v, "qBCProd") * Numero(v, "vAliqProd");
    else
      continue;
    total = std::round(total * 100) / 100;
    xmlAddChild(v, Novo(valor, Dec(total, 2)));
    soma += total;
  }
  return soma;
}

}  // namespace

TDocumentoAssinado MontarCFe(const std::string& ADados, int ANumeroCFe) {
  TDocumentoAssinado r;
  Doc doc = Ler(ADados);
  xmlNodePtr raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
  xmlNodePtr inf = Filho(raiz, "infCFe");
  if (!raiz || std::string(U(raiz->name)) != "CFe" || !inf) {
    r.Erro = "XML de venda inválido";
    return r;
  }
  xmlNodePtr ide = Filho(inf, "ide");
  xmlNodePtr emit = Filho(inf, "emit");
  xmlNodePtr total = Filho(inf, "total");
  xmlNodePtr pgto = Filho(inf, "pgto");
  if (!ide || !emit || !total || !pgto) {
    r.Erro = "Grupo obrigatório ausente";
    return r;
  }

  std::string dEmi, hEmi;
  Emissao(dEmi, hEmi);
  const std::string cNF = Zeros((ANumeroCFe * 7919) % 1000000, 6);
  int cDV = 0;
  r.Chave = Chave44(Texto(Filho(emit, "CNPJ")), ANumeroCFe, cNF, dEmi, cDV);
  const std::string id = "CFe" + r.Chave;

  // Items: gross and net values, and the taxes on them.
  double vProdTotal = 0, vDescTotal = 0, vOutroTotal = 0, vICMSTotal = 0, vPISTotal = 0, vCOFINSTotal = 0,
         vItemTotal = 0;
  bool simples = false;
  for (xmlNodePtr det : Filhos(inf, "det")) {
    xmlNodePtr prod = Filho(det, "prod");
    xmlNodePtr imp = Filho(det, "imposto");
    if (!prod || !imp) continue;
    const double vProd = std::round(Numero(prod, "qCom") * Numero(prod, "vUnCom") * 100) / 100;
    const double vItem = vProd - Numero(prod, "vDesc") + Numero(prod, "vOutro");
    InserirDepois(prod, Novo("vProd", Dec(vProd, 2)), {"vUnCom"});
    InserirDepois(prod, Novo("vItem", Dec(vItem, 2)), {"indRegra", "vDesc", "vOutro"});
    InserirDepois(prod, Novo("vRatDesc", "0.00"), {"vItem"});
    InserirDepois(prod, Novo("vRatAcr", "0.00"), {"vRatDesc"});
    vProdTotal += vProd;
    vDescTotal += Numero(prod, "vDesc");
    vOutroTotal += Numero(prod, "vOutro");
    vItemTotal += vItem;
    if (xmlNodePtr icms = Filho(imp, "ICMS")) {
      for (xmlNodePtr g = icms->children; g; g = g->next) {
        if (g->type != XML_ELEMENT_NODE) continue;
        if (std::string(U(g->name)).rfind("ICMSSN", 0) == 0) simples = true;
        if (Filho(g, "pICMS")) {
          const double v = std::round(vItem * Numero(g, "pICMS")) / 100;
          xmlAddChild(g, Novo("vICMS", Dec(v, 2)));
          vICMSTotal += v;
        }
      }
    }
    vPISTotal += CompletarContribuicao(Filho(imp, "PIS"), "pPIS", "vPIS", vItem);
    vCOFINSTotal += CompletarContribuicao(Filho(imp, "COFINS"), "pCOFINS", "vCOFINS", vItem);
  }

  xmlNodePtr desc = Filho(total, "DescAcrEntr");
  const double vCFe = vItemTotal - Numero(desc, "vDescSubtot") + Numero(desc, "vAcresSubtot");

  // The identification, the issuer and the totals the device fills.
  r.AssinaturaQRCODE = AssinarRSA(r.Chave + "|" + dEmi + hEmi + "|" + Dec(vCFe, 2));
  CompletarIde(ide, ANumeroCFe, cNF, dEmi, hEmi, cDV, r.AssinaturaQRCODE, true);
  InserirDepois(emit, Novo("xNome", "EMITENTE DE TESTE LTDA"), {"CNPJ"});
  InserirDepois(emit, Novo("xFant", "EMITENTE DE TESTE"), {"xNome"});
  InserirDepois(emit, Endereco(), {"xFant"});
  InserirAntes(emit, Novo("cRegTrib", simples ? "1" : "3"), {"cRegTribISSQN", "indRatISSQN"});

  xmlNodePtr icmsTot = xmlNewNode(nullptr, X("ICMSTot"));
  const std::pair<const char*, double> totais[] = {
      {"vICMS", vICMSTotal},     {"vProd", vProdTotal}, {"vDesc", vDescTotal}, {"vPIS", vPISTotal},
      {"vCOFINS", vCOFINSTotal}, {"vPISST", 0},         {"vCOFINSST", 0},      {"vOutro", vOutroTotal}};
  for (const auto& [nome, valor] : totais) xmlAddChild(icmsTot, Novo(nome, Dec(valor, 2)));
  r.Valor = Dec(vCFe, 2);
  xmlNodePtr vcfe = Novo("vCFe", r.Valor);
  if (total->children) {
    xmlAddPrevSibling(total->children, icmsTot);
    xmlAddNextSibling(icmsTot, vcfe);
  } else {
    xmlAddChild(total, icmsTot);
    xmlAddChild(total, vcfe);
  }
  double pago = 0;
  for (xmlNodePtr mp : Filhos(pgto, "MP")) pago += Numero(mp, "vMP");
  xmlAddChild(pgto, Novo("vTroco", Dec(pago > vCFe ? pago - vCFe : 0, 2)));

  const std::string versao = Atributo(inf, "versaoDadosEnt");
  xmlUnsetProp(inf, X("versaoDadosEnt"));
  xmlSetProp(inf, X("Id"), X(id));
  xmlSetProp(inf, X("versao"), X(versao.empty() ? "0.07" : versao));
  xmlSetProp(inf, X("versaoDadosEnt"), X(versao.empty() ? "0.07" : versao));
  xmlSetProp(inf, X("versaoSB"), X("010000"));

  if (xmlNodePtr dest = Filho(inf, "dest")) r.CNPJCPF = Texto(Filho(dest, "CNPJ")) + Texto(Filho(dest, "CPF"));
  r.XML = Assinar("CFe", inf, id);
  return r;
}

TDocumentoAssinado MontarCFeCanc(const std::string& ADados, int ANumeroCFe, const std::string& AVendida) {
  TDocumentoAssinado r;
  Doc doc = Ler(ADados);
  xmlNodePtr raiz = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
  xmlNodePtr inf = Filho(raiz, "infCFe");
  if (!raiz || std::string(U(raiz->name)) != "CFeCanc" || !inf) {
    r.Erro = "XML de cancelamento inválido";
    return r;
  }
  xmlNodePtr ide = Filho(inf, "ide");
  xmlNodePtr emit = Filho(inf, "emit");
  xmlNodePtr total = Filho(inf, "total");
  if (!ide || !emit || !total) {
    r.Erro = "Grupo obrigatório ausente";
    return r;
  }

  // What the cancelled sale said of its issuer and total.
  std::string cnpjEmit = "08723218000186", ie = "149626224113", vCFe = "0.00";
  if (Doc venda = Ler(AVendida); venda) {
    xmlNodePtr vinf = Filho(xmlDocGetRootElement(venda.get()), "infCFe");
    cnpjEmit = Texto(Filho(Filho(vinf, "emit"), "CNPJ"));
    ie = Texto(Filho(Filho(vinf, "emit"), "IE"));
    vCFe = Texto(Filho(Filho(vinf, "total"), "vCFe"));
  }

  std::string dEmi, hEmi;
  Emissao(dEmi, hEmi);
  const std::string cNF = Zeros((ANumeroCFe * 7919) % 1000000, 6);
  int cDV = 0;
  r.Chave = Chave44(cnpjEmit, ANumeroCFe, cNF, dEmi, cDV);
  const std::string id = "CFe" + r.Chave;
  r.Valor = vCFe;

  xmlNodePtr primeiro = inf->children;
  xmlNodePtr d = Novo("dEmi", dEmi);
  if (primeiro)
    xmlAddPrevSibling(primeiro, d);
  else
    xmlAddChild(inf, d);
  xmlAddNextSibling(d, Novo("hEmi", hEmi));
  r.AssinaturaQRCODE = AssinarRSA(r.Chave + "|" + dEmi + hEmi + "|" + vCFe);
  CompletarIde(ide, ANumeroCFe, cNF, dEmi, hEmi, cDV, r.AssinaturaQRCODE, false);

  xmlAddChild(emit, Novo("CNPJ", cnpjEmit));
  xmlAddChild(emit, Novo("xNome", "EMITENTE DE TESTE LTDA"));
  xmlAddChild(emit, Endereco());
  xmlAddChild(emit, Novo("IE", ie));
  xmlAddChild(total, Novo("vCFe", vCFe));

  const std::string chCanc = Atributo(inf, "chCanc");
  xmlUnsetProp(inf, X("chCanc"));
  xmlSetProp(inf, X("Id"), X(id));
  xmlSetProp(inf, X("chCanc"), X(chCanc));
  xmlSetProp(inf, X("versao"), X("0.07"));

  if (xmlNodePtr dest = Filho(inf, "dest")) r.CNPJCPF = Texto(Filho(dest, "CNPJ")) + Texto(Filho(dest, "CPF"));
  r.XML = Assinar("CFeCanc", inf, id);
  return r;
}

}  // namespace satfalso
