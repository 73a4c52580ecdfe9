import { API } from "./desktop";

/** The owner account the first run creates (backend defaults). */
export const OWNER = {
  email: "proprietaire@korvel.local",
  password: "korvel-admin",
};

export type Headers = Record<string, string>;

async function call(
  method: string,
  path: string,
  headers: Headers,
  body?: unknown,
): Promise<any> {
  const reply = await fetch(`${API}/${path}`, {
    method,
    headers: {
      Accept: "application/json",
      "Content-Type": "application/json",
      ...headers,
    },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  if (!reply.ok)
    throw new Error(
      `${method} ${path} : ${reply.status} ${await reply.text()}`,
    );
  return reply.headers.get("content-type")?.includes("json")
    ? reply.json()
    : reply.text();
}

/** The owner's headers for the first boutique. */
export async function ownerSession(): Promise<Headers> {
  const { access_token } = await call("POST", "login", {}, OWNER);
  const auth = { Authorization: `Bearer ${access_token}` };
  const list = await call("GET", "boutiques", auth);
  const boutique = (Array.isArray(list) ? list : list.data)[0];
  return { ...auth, "X-Boutique-Id": String(boutique.id) };
}

export async function createProduct(
  headers: Headers,
  product: {
    nom: string;
    reference: string;
    quantite: number;
    prix_vente: number;
  },
): Promise<void> {
  await call("POST", "produits", headers, product);
}

export async function stockOf(
  headers: Headers,
  reference: string,
): Promise<number> {
  const produits = (await call("GET", "produits", headers)) as Array<
    Record<string, any>
  >;
  const found = produits.filter((p) => p["reference"] === reference);
  if (found.length !== 1)
    throw new Error(`${found.length} produits de référence ${reference}`);
  return Number(found[0]["stock"]?.["quantite"]);
}

/** How many recorded sales carry this offline id, read from the owner's SQL backup. */
export async function salesWithOfflineId(
  headers: Headers,
  offlineId: string,
): Promise<number> {
  const dump = (await call("GET", "backup/download", headers)) as string;
  return dump.split(`'${offlineId}'`).length - 1;
}
